#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/assets.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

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
// the user interface are ignored.
class Item : public engine::ComponentT<Item> {
  public:
    using ItemCameraControl = game::ItemCameraControl;

    ItemCameraControl thisItemCameraControl;
    engine::Handle<engine::AudioClip> auTouching;

    // A hook some subclasses call at their start.
    virtual void Init() {}
    // The engine's tap on the object.
    void OnTap() override;
    // What the object does when touched; the base plays auTouching.
    virtual void TouchMe();

    static void Reflect(engine::TypeBuilder<Item>& t);
};

}  // namespace game
