#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class Key { A, D, Space, Escape, Left, Right, Up, Down, Return, Tab, Count };

// A gamepad's buttons as the game sees them: the pad and the left stick are Up, Down, Left
// and Right, whichever the player uses.
enum class PadButton { A, B, Start, Up, Down, Left, Right, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // pixels, origin bottom-left
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Pointer, touches, keys and gamepad buttons as seen by this frame, reached as world.input().
//
// Backends and tests feed it through the inject* calls at any time between frames; the
// world's input step (beginFrame) turns what arrived since the previous frame into this
// frame's edges. A press and a release that both arrive between two frames are both seen:
// down and up are true in the same frame. The pointer and the touches are independent
// streams; a backend that only has touches feeds the pointer from the first finger.
class Input {
  public:
    // Pressed in this frame / held at the end of it / released in this frame.
    bool pointerDown() const { return pointer_.down; }
    bool pointerHeld() const { return pointer_.held; }
    bool pointerUp() const { return pointer_.up; }
    // Pixels, origin bottom-left: the latest position known.
    Vec2 pointerPosition() const { return pointer_.position; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // i in [0, touchCount()); in the order the fingers went down.
    const Touch& touch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }

    bool keyDown(Key k) const { return keys_[index(k)].down; }
    bool keyHeld(Key k) const { return keys_[index(k)].held; }
    bool keyUp(Key k) const { return keys_[index(k)].up; }

    bool padDown(PadButton b) const { return pads_[index(b)].down; }
    bool padHeld(PadButton b) const { return pads_[index(b)].held; }
    bool padUp(PadButton b) const { return pads_[index(b)].up; }

    // --- Injection (backends, headless driver, tests) ---
    void injectPointer(bool down, Vec2 position);
    // Moves the pointer without pressing or releasing it.
    void injectPointerMove(Vec2 position);
    void injectKey(Key key, bool down);
    void injectPad(PadButton button, bool down);
    // down = true starts or moves the finger, false lifts it.
    void injectTouch(int fingerId, bool down, Vec2 position);
    void injectTouchCancel(int fingerId);
    // Focus lost: everything held is released in the next frame.
    void releaseAll();

    // The input step: consumes what was injected since the previous call.
    void beginFrame();

    // Where the pointer was pressed and released in this frame (valid when down / up).
    Vec2 pressPosition() const { return pointer_.pressPosition; }
    Vec2 releasePosition() const { return pointer_.releasePosition; }
    // True when this frame's release came before this frame's press (a release of an
    // earlier press, then a new press).
    bool releaseBeforePress() const { return pointer_.releaseFirst; }

  private:
    struct Button {
        bool raw = false;       // latest injected state
        bool pressed = false;   // a press arrived since the previous frame
        bool released = false;  // a release arrived since the previous frame
        bool releasedFirst = false;
        bool down = false, held = false, up = false;
    };
    struct Pointer : Button {
        Vec2 position, pressPosition, releasePosition;
        bool releaseFirst = false;
    };
    struct FingerEvent {
        int fingerId;
        enum Kind { Move, Lift, Cancel } kind;
        Vec2 position;
    };
    struct Finger {
        Touch touch;
        Vec2 lastPosition;
        bool endNextFrame = false;
        TouchPhase endPhase = TouchPhase::Ended;
    };

    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static std::size_t index(PadButton b) { return static_cast<std::size_t>(b); }
    static void press(Button& b, bool down);
    static void settle(Button& b);

    Pointer pointer_;
    std::array<Button, static_cast<std::size_t>(Key::Count)> keys_{};
    std::array<Button, static_cast<std::size_t>(PadButton::Count)> pads_{};
    std::vector<FingerEvent> fingerEvents_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
};

}  // namespace engine
