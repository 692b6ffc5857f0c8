/*
 * Gives a cell's picture to the sliding puzzle and lets it be swapped through the sprite renderer.
 * Start finds the renderer, notes the first sprite in sprOriginal and reports the cell to its
 * puzzle.
 */
#include "game/boards/slides/Puzzle216_Card.hpp"

#include "engine/core/game_object.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/slides/Puzzle216_Maincode.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

// An empty handle comes back when there is no renderer; the setter then does nothing.
engine::Handle<engine::Sprite> Puzzle216_Card::sprSPRITE() const {
    const engine::SpriteRenderer* look = thisSpriteRenderer.get();
    return look != nullptr ? look->sprite : engine::Handle<engine::Sprite>();
}

void Puzzle216_Card::sprSPRITE(const engine::Handle<engine::Sprite>& _sprite) {
    if (engine::SpriteRenderer* look = thisSpriteRenderer.get()) look->sprite = _sprite;
}

void Puzzle216_Card::Start() {
    // Comes first because sprSPRITE reads through this handle; otherwise sprOriginal could end up
    // empty. AddCell comes last, so the puzzle receives a cell with both fields set.
    thisSpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    sprOriginal = sprSPRITE();
    if (Puzzle216_Maincode* puzzle = thisPuzzle.get()) puzzle->AddCell(*this);
}

void Puzzle216_Card::Reflect(engine::TypeBuilder<Puzzle216_Card>& t) {
    t.field("thisPuzzle", &Puzzle216_Card::thisPuzzle)
        .field("iX", &Puzzle216_Card::iX)
        .field("iY", &Puzzle216_Card::iY)
        .field("isFix", &Puzzle216_Card::isFix)
        .field("thisSpriteRenderer", &Puzzle216_Card::thisSpriteRenderer)
        .field("sprOriginal", &Puzzle216_Card::sprOriginal)
        .note(HouseRule::inert("a cell of a sliding picture"));
}

}  // namespace game
