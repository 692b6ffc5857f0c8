#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

class Button;

// Turns the pointer into button presses, releases and clicks. A scene with buttons includes
// one; put it first in the scene (or in the persistent scene) so that its Update runs before
// the game's and a click is handled in the frame it happens. With several, only the first one
// enabled acts.
class EventSystem final : public ComponentT<EventSystem> {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The button pressed and not yet released, if any.
    Button* pressedButton() const { return pressed_.get(); }
    // The first enabled event system of a world.
    static EventSystem* current(World& world);

    static void Reflect(TypeBuilder<EventSystem>&) {}

  private:
    void press(Vec2 at);
    void release(Vec2 at);

    Handle<Button> pressed_;
};

}  // namespace engine
