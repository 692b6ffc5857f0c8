#include "game/shell/CameraSize.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

float CameraSize::FittedSize(float _size, float _screenRatio) {
    if (_screenRatio <= 0.0f) return _size;
    return _size * 1.7777778f / _screenRatio;
}

void CameraSize::Start() {
    thisCamera = gameObject().getComponent<engine::Camera>();
    const engine::Screen& screen = world().screen();
    const TheDataManager* data = TheDataManager::GetInstance();
    const TheDataManager::PHONE device =
        data != nullptr ? data->ePhone
                        : TheDataManager::PhoneOrTablet(screen.width(), screen.height());
    if (device == TheDataManager::PHONE::phone) return;
    fScreenSize = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    TheDataManager::DebugLog("ScreenSize: " + std::to_string(fScreenSize));
    if (engine::Camera* camera = thisCamera.get())
        camera->orthographicSize = FittedSize(camera->orthographicSize, fScreenSize);
}

}  // namespace game
