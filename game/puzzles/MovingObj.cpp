/*
 * Moves a transform towards vTarget by speed times frame time and clears isMoving once it has
 * arrived, after which Advance does nothing until the next MoveTo.
 */
#include "game/puzzles/MovingObj.hpp"

namespace game {

void MovingObj::Advance(float _deltaTime) {
    engine::Transform* tran = tranMovingObj.get();
    if (!isMoving || tran == nullptr) return;
    const float step = fSpeed * _deltaTime;
    const engine::Vec2 from = tran->position().xy();
    const engine::Vec2 toTarget = vTarget - from;
    const float distance = toTarget.length();
    engine::Vec2 next;
    // The zero test guards the division below. At speed 2 and a frame of 0.1 the step is 0.2: from
    // 0.15 away the piece lands exactly on the target, from 1.0 away it ends 0.8 away.
    if (distance == 0.0f || (step >= 0.0f && distance <= step)) {
        next = vTarget;
    } else {
        // A negative step moves away, as the speed says.
        next = from + toTarget / distance * step;
    }
    tran->setPosition({next.x, next.y, 0.0f});
    // Squared lengths are compared, so the limit of 1e-10 means within 0.00001 units of the
    // target.
    if ((vTarget - next).sqrLength() < 1e-10f) isMoving = false;
}

engine::Vec2 MovingObj::vCurrentPos() const {
    const engine::Transform* tran = tranMovingObj.get();
    return tran != nullptr ? tran->position().xy() : engine::Vec2{};
}

}  // namespace game
