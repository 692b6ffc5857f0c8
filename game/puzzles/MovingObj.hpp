#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace game {

// A piece that glides to a target at a constant speed. Held and driven by its owner, which
// calls Advance once per frame.
class MovingObj {
  public:
    engine::Handle<engine::Transform> tranMovingObj;
    // World units per second.
    float fSpeed = 1.0f;
    engine::Vec2 vTarget;
    bool isMoving = false;

    void Init(engine::Transform* _tran) { tranMovingObj = _tran; }
    // A call during a move only changes the target.
    void MoveTo(engine::Vec2 _target) {
        vTarget = _target;
        isMoving = true;
    }
    // One frame of the move. The piece is put at z 0: pieces move in the board's plane.
    void Advance(float _deltaTime);
    engine::Vec2 vCurrentPos() const;
};

}  // namespace game
