/*
 * Turns the button's state into a tint, written to the target graphic again on every LateUpdate,
 * so state changes need no notification.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

Color Button::stateColor() const {
    if (!interactable) return disabledColor;
    return isPressed() ? pressedColor : normalColor;
}

void Button::Awake() {
    // A clone of a held button starts released.
    pressed_ = pointerInside_ = false;
    if (!targetGraphic) targetGraphic = Handle<Graphic>(getComponent<Graphic>());
    applyTint();
}

void Button::OnDisable() {
    // Without this, a button disabled while held would come back looking pressed.
    pressed_ = false;
    pointerInside_ = false;
}

void Button::LateUpdate() {
    applyTint();
}

void Button::applyTint() {
    if (Graphic* g = targetGraphic.get()) g->stateTint = stateColor();
}

}  // namespace engine
