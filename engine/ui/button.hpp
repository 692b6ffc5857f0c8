#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/bound_event.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

class Graphic;

// A pressable user-interface element. The event system finds it through the graphic under
// the pointer (this object's or a descendant's): a press over it calls onPress, the release
// calls onRelease, and a release over the same button also calls onClick. A button that is
// not interactable (or not active and enabled) calls nothing.
class Button final : public ComponentT<Button> {
  public:
    bool interactable = true;
    // Tinted by state; the graphic on this object when not set.
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

    BoundEvent onClick;
    BoundEvent onPress;
    BoundEvent onRelease;

    // Held down by the pointer, which is still over it.
    bool isPressed() const { return pressed_ && pointerInside_; }
    bool canReceive() const { return interactable && isActiveAndEnabled(); }
    // The tint for the current state.
    Color stateColor() const;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Reflect(TypeBuilder<Button>& t);

  private:
    friend class EventSystem;
    void applyTint();

    bool pressed_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
