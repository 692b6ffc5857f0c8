#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace game {

// A dial turned by dragging around its centre: it follows the finger and keeps the angle at
// which it was grabbed, with no easing and no snapping. The puzzle calls Grab when the
// pointer goes down on the dial and RotateObj on every frame of the drag.
class RotateObjWithDrag {
  public:
    engine::Handle<engine::Transform> tranOfRatotionObj;
    // The dial's centre on the screen at grab time, in pixels.
    engine::Vec3 vScreenPos;
    engine::Vec3 vMouseDeta;
    // Degrees from the pointer's direction to the dial's own x axis at grab time.
    float angleOffset = 0.0f;

    engine::Transform* thisTran() const { return tranOfRatotionObj.get(); }

    void Grab(engine::Transform* _tran, const engine::Camera* _camera);
    void RotateObj(engine::Transform* _tran);
    static int GetAngleZ360(const engine::Transform* _tran);
    // A whole angle from 10 to 359, at random.
    static void SetRandomAngleZ(engine::Transform* _tran);
    // Less than _offsetDeg degrees from 0 either way.
    static bool IsCorrectAngle(const engine::Transform* _tran, float _offsetDeg);
};

}  // namespace game
