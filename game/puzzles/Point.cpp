/*
 * Hands each grid point to its puzzle when the point starts, and reads the point's position from
 * its cached transform.
 */
#include "game/puzzles/Point.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

engine::Vec2 Point::vPOS() const {
    const engine::Transform* t = thisTran.get();
    return t != nullptr ? t->position().xy() : engine::Vec2{};
}

void Point::Start() {
    thisTran = &transform();
    // Password and PointBoard are unrelated types, so only a dynamic cast can cross between them;
    // an empty handle or a puzzle that is no PointBoard leaves the point unregistered. thisTran is
    // set first so that AddPoint can already use vPOS.
    if (auto* board = dynamic_cast<PointBoard*>(thisPuzzle.get())) board->AddPoint(this);
}

void Point::Reflect(engine::TypeBuilder<Point>& t) {
    t.field("thisPuzzle", &Point::thisPuzzle)
        .field("ix", &Point::ix)
        .field("iy", &Point::iy)
        .field("thisTran", &Point::thisTran)
        .field("isStone", &Point::isStone)
        .field("isUsed", &Point::isUsed)
        .note(HouseRule::inert("a point of a puzzle's board"));
}

}  // namespace game
