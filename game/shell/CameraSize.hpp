#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

// On tablets, widens its camera's view so that the same width of the scene shows as on a
// 16:9 screen. Acts once, before its first frame.
class CameraSize : public engine::ComponentT<CameraSize> {
  public:
    void Start() override;

    // The orthographic size that shows a 16:9 screen's width on a screen of this ratio.
    static float FittedSize(float _size, float _screenRatio);
    float ScreenSize() const { return fScreenSize; }

    // Whether this device's cameras are widened: the data manager's decision, else the
    // screen's.
    static bool WidensOn(engine::World& _world);

  private:
    engine::Handle<engine::Camera> thisCamera;
    float fScreenSize = 0.0f;
};

// On a canvas whose elements lie over a scene seen through a camera with CameraSize (the
// notebook's words on its pages): scales them as that camera scales the scene, with the
// screen's height on phones and with its width on tablets, so they stay on their pages.
class FollowCameraSize : public engine::ComponentT<FollowCameraSize> {
  public:
    void Awake() override;
};

}  // namespace game
