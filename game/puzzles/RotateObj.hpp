#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "game/puzzles/ZRotation.hpp"

namespace game {

// A piece that turns by a fixed step, easing toward each new angle. Held by its puzzle, which
// calls Advance once per frame. A turn in progress is never interrupted or queued.
class RotateObj {
  public:
    engine::Handle<engine::Transform> tranRot;
    // The fraction of the remaining turn made each frame.
    float fSpeed = 0.2f;
    // The step in degrees.
    float fOffsetZ = 90.0f;
    ZRotation quaTarget;
    bool isAllowRotate = false;

    RotateObj() = default;
    explicit RotateObj(float _offsetZ) : fOffsetZ(_offsetZ) {}

    // One step up (clockDir) or down from the object's angle; dropped while a turn runs.
    void Rotate(engine::Transform* _tran, bool _clockDir);
    void Advance();
    // One of the ten angles fOffsetZ x 0..9, at random.
    void SetRandomZAngle(engine::Transform* _tran) const;
    static int GetAngleZ360(const engine::Transform* _tran);

  private:
    // The target as an angle, so that a finished turn lands on it exactly.
    float fTargetZ = 0.0f;
};

}  // namespace game
