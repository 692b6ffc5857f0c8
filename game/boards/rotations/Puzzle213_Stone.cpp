/*
 * Decides whether a marble is near enough to its goal, and reflects that goal.
 */
#include "game/boards/rotations/Puzzle213_Stone.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

// Depth is ignored and the limit excluded: with 0.6, a marble 0.59 away passes.
bool Puzzle213_Stone::isCorrectPos(float _within) const {
    const engine::Transform* goal = tranCorrectPos.get();
    return goal == nullptr || (goal->position().xy() - vPOS()).length() < _within;
}

void Puzzle213_Stone::Reflect(engine::TypeBuilder<Puzzle213_Stone>& t) {
    t.field("tranCorrectPos", &Puzzle213_Stone::tranCorrectPos)
        .note(HouseRule::inert("a marble of a puzzle's board"));
}

}  // namespace game
