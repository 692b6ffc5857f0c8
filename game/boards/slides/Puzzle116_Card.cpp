/*
 * Advances the card's glide by the frame time; Puzzle116_Maincode picks the target and reads the
 * card's live position to tell which slot it is on.
 */
#include "game/boards/slides/Puzzle116_Card.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle116_Card::Update() {
    thisMovingObj.Advance(world().time().deltaTime());
}

void Puzzle116_Card::Reflect(engine::TypeBuilder<Puzzle116_Card>& t) {
    t.field("thisMovingObj", &Puzzle116_Card::thisMovingObj)
        .field("thisCorrectPointPos", &Puzzle116_Card::thisCorrectPointPos)
        .note(HouseRule::inert("a card of a sliding board"));
}

}  // namespace game
