#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

class GameObject;
class Image;

// Play without a pointer: a focus that keys and a gamepad move over what can be tapped now
// (the buttons in reach, then the scene objects a tap would pick), drawn as a ring, and a
// key that taps it. The tap is an ordinary pointer press and release over the target's
// centre, so buttons, rooms and boards handle it as they handle a finger.
//
// Tab, Down and the pad's Down move to the next target, Up to the previous one (the scene's
// objects first, then the buttons); Left and Right do the same unless something walks with them
// this frame (reserveLeftRight). Return, Space and the pad's A tap. The ring shows from the first
// of these keys and hides when the pointer is used. With nothing focused, a press taps the
// preferred target or the only one in reach, else only shows the ring on the first.
class KeyFocus final : public ComponentT<KeyFocus> {
  public:
    struct Target {
        Handle<GameObject> object;
        Rect rect;   // screen pixels, origin bottom-left
        Vec2 point;  // where the tap lands
    };

    // Which scene objects take taps; none when unset (then only buttons are in reach).
    std::function<bool(const GameObject&)> takesTaps;
    // What a screen is mostly for (the story's next page): the press with nothing focused
    // taps it, and the ring starts there when what it surrounded goes away.
    Handle<GameObject> preferred;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // What a tap could reach now: the scene objects left to right, then the buttons in
    // reading order (top row first, left to right).
    std::vector<Target> targets();
    // The focused target while the ring shows.
    std::optional<Target> focused();
    bool ringShown() const { return shown_; }

    // Left and Right walk this frame instead of moving the focus.
    void reserveLeftRight() { leftRightReserved_ = true; }
    // The live one of a world, if any.
    static KeyFocus* current(World& world);

    static void Reflect(TypeBuilder<KeyFocus>&) {}

  private:
    std::optional<Target> targetFor(GameObject& object);
    void move(int step);
    void tapFocused();
    void drawRing();

    Handle<GameObject> focus_;
    bool shown_ = false;
    bool leftRightReserved_ = false;
    // Our own tap in flight: 1 pressed and not yet seen, 2 seen and to release, 3 released.
    int tapStage_ = 0;
    Vec2 tapPoint_;
    Handle<GameObject> ring_;
    std::vector<Handle<Image>> edges_;
};

}  // namespace engine
