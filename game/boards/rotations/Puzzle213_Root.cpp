/*
 * Gives a turntable's centre in the plane, from which the board measures its marbles, and reflects
 * the table's settings.
 */
#include "game/boards/rotations/Puzzle213_Root.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

// Start fills thisTran; before that the component's own transform gives the centre.
engine::Vec2 Puzzle213_Root::vPOS() const {
    const engine::Transform* t = thisTran.get();
    return t != nullptr ? t->position().xy() : transform().position().xy();
}

void Puzzle213_Root::Reflect(engine::TypeBuilder<Puzzle213_Root>& t) {
    t.field("thisRotateObj", &Puzzle213_Root::thisRotateObj)
        .field("fDistanceOffset", &Puzzle213_Root::fDistanceOffset)
        .note(HouseRule::inert("a turntable of a puzzle's board"));
}

}  // namespace game
