#include "game/boards/lines/StrokePuzzle.hpp"

#include "engine/core/camera.hpp"
#include "engine/core/world.hpp"

namespace game {

void StrokePuzzle::Update() {
    if (!IS_TAKING_INPUT()) return;
    const engine::Input& input = world().input();
    if (input.pointerDown()) {
        vPressAt = PointerInWorld();
        StrokeBegan();
    }
    if (input.pointerHeld()) StrokeOver(GetObjUnderPointer());
    if (input.pointerUp()) StrokeEnded();
}

engine::Vec2 StrokePuzzle::PointerInWorld() {
    const engine::Camera* camera = thisRoomCamera.get();
    if (camera == nullptr) return {};
    return camera->screenToWorld(world().input().pointerPosition());
}

}  // namespace game
