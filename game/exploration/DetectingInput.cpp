/*
 * Turns a pointer drag into one swipe direction. A press stores its start point and arms
 * isTracking; later held frames measure the travel from there, and the first match disarms it
 * until the next press. The result stays in eKindfOdInput until Reset or another swipe replaces
 * it.
 */
#include "game/exploration/DetectingInput.hpp"

#include "engine/core/world.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

// Without a camera the point stays in screen coordinates, and the threshold is then measured in
// those.
engine::Vec2 DetectingInput::WorldPoint(engine::World& _world) const {
    const engine::Vec2 screen = _world.input().pointerPosition();
    const engine::Camera* camera = thisCamera.get();
    return camera != nullptr ? camera->screenToWorld(screen) : screen;
}

void DetectingInput::Advance(engine::World& _world) {
    const engine::Input& input = _world.input();
    if (input.pointerDown()) {
        vInputDown = WorldPoint(_world);
        isTracking = true;
    }
    if (!input.pointerHeld() || !isTracking) return;

    vInput = WorldPoint(_world);
    fDistanceX = vInput.x - vInputDown.x;
    fDistanceY = vInput.y - vInputDown.y;
    // With a threshold of 0.3, a drag of 0.4 across and 0.9 up is Right, because x is tested
    // first.
    const float d = fDistanceOffset;
    KIND_OF_INPUT gesture = KIND_OF_INPUT::None;
    const char* line = nullptr;
    if (fDistanceX > d) {
        gesture = KIND_OF_INPUT::Right;
        line = "Vuot sang phai!";
    } else if (fDistanceX < -d) {
        gesture = KIND_OF_INPUT::Left;
        line = "Vuot sang trai!";
    } else if (fDistanceY > d) {
        gesture = KIND_OF_INPUT::Up;
        line = "Vuot len tren!";
    } else if (fDistanceY < -d) {
        gesture = KIND_OF_INPUT::Down;
        line = "Vuot xuong!";
    }
    if (gesture == KIND_OF_INPUT::None) return;
    TheDataManager::DebugLog(line);
    isTracking = false;
    eKindfOdInput = gesture;
}

}  // namespace game
