/*
 * Gives a slot's position and the slot on a chosen side. Each link is a field of its own, so a
 * link from one slot to the next does not create the link back; both must be set.
 */
#include "game/puzzles/PointPos.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

// Without a transform this yields a default Vec2, which a caller cannot tell from a real position
// of the same value.
engine::Vec2 PointPos::vPOS() const {
    const engine::Transform* t = thisTran.get();
    return t != nullptr ? t->position().xy() : engine::Vec2{};
}

PointPos* PointPos::GetNeighbour(NEIBOUGHT _side) const {
    switch (_side) {
        case NEIBOUGHT::bellow:
            return thisPointPos_Bellow.get();
        case NEIBOUGHT::above:
            return thisPointPos_Above.get();
        case NEIBOUGHT::left:
            return thisPointPos_Left.get();
        case NEIBOUGHT::right:
            return thisPointPos_Right.get();
    }
    // Reached only when _side holds a number outside the four enumerators, such as a cast from 4.
    return nullptr;
}

void PointPos::Reflect(engine::TypeBuilder<PointPos>& t) {
    t.field("thisTran", &PointPos::thisTran)
        .field("thisPointPos_Above", &PointPos::thisPointPos_Above)
        .field("thisPointPos_Bellow", &PointPos::thisPointPos_Bellow)
        .field("thisPointPos_Right", &PointPos::thisPointPos_Right)
        .field("thisPointPos_Left", &PointPos::thisPointPos_Left)
        .note(HouseRule::inert("a place on a puzzle's board"));
}

}  // namespace game
