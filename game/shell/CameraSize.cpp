/*
 * Makes one decision, WidensOn, and applies it in two places: CameraSize rescales its camera in
 * Start, and FollowCameraSize sets the canvas matching in Awake. Both must use the same test, or
 * the canvas would scale differently from the scene beneath it.
 */
#include "game/shell/CameraSize.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

float CameraSize::FittedSize(float _size, float _screenRatio) {
    if (_screenRatio <= 0.0f) return _size;
    // The width in view grows with size times ratio, so holding it at the 16:9 value gives this
    // quotient: size 5 on a 4:3 screen becomes 5 * 1.7778 / 1.3333 = 6.67.
    return _size * 1.7777778f / _screenRatio;
}

bool CameraSize::WidensOn(engine::World& _world) {
    const engine::Screen& screen = _world.screen();
    const TheDataManager* data = TheDataManager::GetInstance();
    const TheDataManager::PHONE device =
        data != nullptr ? data->ePhone
                        : TheDataManager::PhoneOrTablet(screen.width(), screen.height());
    return device != TheDataManager::PHONE::phone;
}

void CameraSize::Start() {
    thisCamera = gameObject().getComponent<engine::Camera>();
    const engine::Screen& screen = world().screen();
    // On phones Start ends here, so the camera keeps its size and ScreenSize() stays 0.
    if (!WidensOn(world())) return;
    fScreenSize = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    TheDataManager::DebugLog("ScreenSize: " + std::to_string(fScreenSize));
    if (engine::Camera* camera = thisCamera.get())
        camera->orthographicSize = FittedSize(camera->orthographicSize, fScreenSize);
}

void FollowCameraSize::Awake() {
    if (auto* canvas = gameObject().getComponent<engine::Canvas>())
        canvas->matchWidthOrHeight = CameraSize::WidensOn(world()) ? 0.0f : 1.0f;
}

}  // namespace game
