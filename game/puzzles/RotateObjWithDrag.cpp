/*
 * Turns a dial by the pointer's angle around the dial's centre, measured on the screen. Grab must
 * come first: it stores the centre and the angle offset that RotateObj adds on each frame of the
 * drag.
 */
#include "game/puzzles/RotateObjWithDrag.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/puzzles/PuzzleAngles.hpp"

namespace game {

namespace {

constexpr float kRadToDeg = 57.29578f;

}  // namespace

void RotateObjWithDrag::Grab(engine::Transform* _tran, const engine::Camera* _camera) {
    if (_tran == nullptr || _camera == nullptr) return;
    tranOfRatotionObj = _tran;
    const engine::Vec2 centre = _camera->worldToScreen(_tran->position());
    vScreenPos = {centre.x, centre.y, 0.0f};
    const engine::Vec2 pointer = _tran->world().input().pointerPosition();
    vMouseDeta = {pointer.x - vScreenPos.x, pointer.y - vScreenPos.y, 0.0f};
    const engine::Vec2 axis = _tran->right();
    // If the dial stands at 30 degrees and the pointer at 100, the offset is -70; moving the
    // pointer to 120 then turns the dial to 50, so it does not jump when grabbed.
    angleOffset = (std::atan2(axis.y, axis.x) - std::atan2(vMouseDeta.y, vMouseDeta.x)) * kRadToDeg;
}

void RotateObjWithDrag::RotateObj(engine::Transform* _tran) {
    if (_tran == nullptr) return;
    const engine::Vec2 pointer = _tran->world().input().pointerPosition();
    // The centre is the one stored by Grab, so movement of the camera or dial during the drag is
    // not followed.
    const float angle = std::atan2(pointer.y - vScreenPos.y, pointer.x - vScreenPos.x) * kRadToDeg;
    _tran->setEulerZ(angle + angleOffset);
}

int RotateObjWithDrag::GetAngleZ360(const engine::Transform* _tran) {
    return AngleZ360(_tran);
}

void RotateObjWithDrag::SetRandomAngleZ(engine::Transform* _tran) {
    if (_tran == nullptr) return;
    _tran->setEulerZ(static_cast<float>(engine::random().range(10, 360)));
}

bool RotateObjWithDrag::IsCorrectAngle(const engine::Transform* _tran, float _offsetDeg) {
    const int a = AngleZ360(_tran);
    // Folds the angle to its distance from 0: 350 becomes 10 and fails a tolerance of 10, while
    // 351 becomes 9 and passes. A null transform reads as 0.
    const int deviation = a < 180 ? a : 360 - a;
    return static_cast<float>(deviation) < _offsetDeg;
}

}  // namespace game
