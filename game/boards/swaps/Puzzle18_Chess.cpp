/*
 * Drives one chess piece. Start fetches what the piece draws and moves with, and each Update then
 * advances the glide by the frame's time. Whether the piece is chosen is not stored here but read
 * back from its sprite's tint.
 */
#include "game/boards/swaps/Puzzle18_Chess.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/swaps/SwapPuzzle.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {
constexpr float kOnSquare = 0.2f;
}  // namespace

bool Puzzle18_Chess::isChoose() const {
    return IsTintedChosen(thisSpriteRenderer.get());
}

void Puzzle18_Chess::isChoose(bool _chosen) {
    TintChosen(thisSpriteRenderer.get(), _chosen);
}

bool Puzzle18_Chess::isCorrectPos() const {
    const engine::Transform* square = tranCorrectPOS.get();
    if (square == nullptr) return false;
    // Only x and y count. A piece 0.1 off on both axes is about 0.14 away and passes; one 0.2 and
    // 0.1 off is about 0.22 away and fails.
    return (transform().position().xy() - square->position().xy()).length() < kOnSquare;
}

void Puzzle18_Chess::Start() {
    thisTran = &transform();
    thisSpriteRenderer = getComponent<engine::SpriteRenderer>();
    // Comes after the renderer is fetched, because the tint is applied through it.
    isChoose(false);
    thisMovingObj.Init(thisTran.get());
}

void Puzzle18_Chess::Update() {
    thisMovingObj.Advance(world().time().deltaTime());
}

void Puzzle18_Chess::Reflect(engine::TypeBuilder<Puzzle18_Chess>& t) {
    t.field("thisMovingObj", &Puzzle18_Chess::thisMovingObj)
        .field("tranCorrectPOS", &Puzzle18_Chess::tranCorrectPOS)
        .note(HouseRule::inert("a piece of the chess puzzle"));
}

}  // namespace game
