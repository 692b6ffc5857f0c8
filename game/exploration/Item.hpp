#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/core/Tappable.hpp"

namespace game {

// The close-up camera of an item. Outside Item so the event hub can name it.
class ItemCameraControl {
  public:
    // Its object carries a KindOfCamera of kind zoom_item_camera; none: no close-up.
    engine::Handle<engine::Camera> thisItemCamera;

    // True without a close-up, else whether the close-up is shown.
    bool isActive() const;
    // Shows (with the zoom sound) or hides the close-up; nothing without one.
    void isActive(bool _active);
};

// The base of tappable scene objects. The first tap on an item with a close-up only shows
// the close-up; later taps (and every tap on an item without one) call TouchMe. Taps over
// the user interface are ignored (Tappable). While the close-up is shown, a tap on any part
// of it that holds nothing tappable of its own reaches the item, so "tap again to open"
// works on the close-up's picture of the object.
class Item : public engine::ComponentT<Item, Tappable> {
  public:
    using ItemCameraControl = game::ItemCameraControl;

    ItemCameraControl thisItemCameraControl;
    engine::Handle<engine::AudioClip> auTouching;

    // A hook some subclasses call at their start.
    virtual void Init() {}
    // The tap handling: the close-up first, then TouchMe. Subclasses may replace it.
    void HandleTap() override;
    // What the object does when touched; the base plays auTouching.
    virtual void TouchMe();

    static void Reflect(engine::TypeBuilder<Item>& t);
};

// Lies behind everything in a close-up and covers its whole view, so that a tap anywhere in
// the close-up stays in it: one on nothing of the close-up's own reaches the item whose
// close-up it is. Made by the close-up camera's KindOfCamera; never authored.
class CloseUpBackdrop : public engine::ComponentT<CloseUpBackdrop, Tappable> {
  public:
    static constexpr const char* kObjectName = "TapBackdrop";
    // Far behind the close-up's own objects (lower z is in front).
    static constexpr float kDepthBehind = 1000.0f;

    // Gives the camera's object a backdrop unless it has one.
    static void AddTo(engine::Camera& _camera);
    // The item whose close-up this is: up the hierarchy first, else anywhere.
    Item* Owner();
    // Whether a picked object is a backdrop: for owners that look under the pointer
    // themselves, a tap there is a tap on nothing.
    static bool Is(const engine::GameObject* _object);

    void OnEnable() override;
    void LateUpdate() override;
    void HandleTap() override;

  private:
    void Fit();
    engine::Handle<Item> owner;
};

}  // namespace game
