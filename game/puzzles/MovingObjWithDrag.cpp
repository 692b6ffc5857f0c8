#include "game/puzzles/MovingObjWithDrag.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/puzzles/Tap.hpp"

namespace game {

namespace {

float Axis(engine::Vec3 _v, MovingObjWithDrag::DIRECTION _direction) {
    return _direction == MovingObjWithDrag::DIRECTION::horizotal ? _v.x : _v.y;
}

}  // namespace

void MovingObjWithDrag::RememberStart() {
    if (const engine::Transform* tran = thisTran.get()) vStartingPos = tran->position();
}

bool MovingObjWithDrag::PointerInWorld(engine::Vec2& _out) const {
    const engine::Camera* camera = thisCamera.get();
    const engine::Transform* tran = thisTran.get();
    if (camera == nullptr || tran == nullptr) return false;
    _out = camera->screenToWorld(tran->world().input().pointerPosition());
    return true;
}

void MovingObjWithDrag::BeginDrag() {
    if (!thisCamera) {
        const TheRoomManager* rooms = TheRoomManager::GetInstance();
        const Room* room = rooms != nullptr ? rooms->CURRENT_ROOM() : nullptr;
        if (room != nullptr) thisCamera = room->thisRoomCamera;
    }
    engine::Vec2 point;
    if (!PointerInWorld(point)) return;
    const engine::Vec2 position = thisTran->position().xy();
    vInputDown = point;
    vOffset = point - position;
    vInput = position;
    isPressed = true;
}

bool MovingObjWithDrag::EndPressWasTap() {
    const bool pressed = isPressed;
    isPressed = false;
    engine::Vec2 point;
    return pressed && PointerInWorld(point) && IsTap(vInputDown, point);
}

void MovingObjWithDrag::MoveToFartherEnd() {
    engine::Transform* tran = thisTran.get();
    const engine::Transform* low = tranLimit_min.get();
    const engine::Transform* high = tranLimit_max.get();
    if (tran == nullptr || low == nullptr || high == nullptr) return;
    engine::Vec3 next = tran->position();
    const float at = Axis(next, eDirction);
    const float lowAt = Axis(low->position(), eDirction);
    const float highAt = Axis(high->position(), eDirction);
    const float end = at - lowAt < highAt - at ? highAt : lowAt;
    (eDirction == DIRECTION::horizotal ? next.x : next.y) = end;
    next.z = vStartingPos.z;
    tran->setPosition(next);
}

void MovingObjWithDrag::Drag() {
    engine::Vec2 point;
    if (!PointerInWorld(point)) return;
    vInput = point;
    engine::Transform& tran = *thisTran;
    engine::Vec3 next = tran.position();
    // The markers may move; their places are read on every call.
    const engine::Transform* low = tranLimit_min.get();
    const engine::Transform* high = tranLimit_max.get();
    if (eDirction == DIRECTION::horizotal) {
        next.x = point.x - vOffset.x;
    } else {
        next.y = point.y - vOffset.y;
    }
    // A reference into next, so clamping it changes the position set below. The low limit is
    // applied before the high one: with limits 0 and 4 a wanted 6 becomes 4, and if the markers
    // ever cross, the high one wins.
    float& moved = eDirction == DIRECTION::horizotal ? next.x : next.y;
    if (low != nullptr) moved = std::max(moved, Axis(low->position(), eDirction));
    if (high != nullptr) moved = std::min(moved, Axis(high->position(), eDirction));
    next.z = vStartingPos.z;
    tran.setPosition(next);
}

engine::Vec3 MovingObjWithDrag::vPOS() const {
    const engine::Transform* tran = thisTran.get();
    return tran != nullptr ? tran->position() : engine::Vec3{};
}

void MovingObjWithDrag::vPOS(engine::Vec3 _pos) {
    if (engine::Transform* tran = thisTran.get()) tran->setPosition(_pos);
}

}  // namespace game
