#include "engine/core/input.hpp"

#include <algorithm>

namespace engine {

void Input::press(Button& b, bool down) {
    if (down == b.raw) return;  // key repeat or a duplicate event
    b.raw = down;
    if (down) {
        b.pressed = true;
    } else {
        // Set only when the release ends a press from an earlier frame. Held, then up and down
        // gives true; idle, then down and up leaves it false.
        if (!b.pressed) b.releasedFirst = true;
        b.released = true;
    }
}

void Input::settle(Button& b) {
    b.down = b.pressed;
    b.up = b.released;
    b.held = b.raw;
    b.pressed = b.released = b.releasedFirst = false;
}

void Input::injectPointer(bool down, Vec2 position) {
    pointer_.position = position;
    // Both positions are taken only on a real change of state, so they must be compared with raw
    // before press() updates it.
    if (down && !pointer_.raw) pointer_.pressPosition = position;
    if (!down && pointer_.raw) pointer_.releasePosition = position;
    press(pointer_, down);
}

void Input::injectPointerMove(Vec2 position) {
    pointer_.position = position;
}

void Input::injectKey(Key key, bool down) {
    // Count is one past the last slot of keys_.
    if (key == Key::Count) return;
    press(keys_[index(key)], down);
}

void Input::injectPad(PadButton button, bool down) {
    if (button == PadButton::Count) return;
    press(pads_[index(button)], down);
}

void Input::injectTouch(int fingerId, bool down, Vec2 position) {
    fingerEvents_.push_back({fingerId, down ? FingerEvent::Move : FingerEvent::Lift, position});
}

void Input::injectTouchCancel(int fingerId) {
    fingerEvents_.push_back({fingerId, FingerEvent::Cancel, {}});
}

void Input::releaseAll() {
    if (pointer_.raw) injectPointer(false, pointer_.position);
    for (auto& k : keys_) press(k, false);
    for (auto& b : pads_) press(b, false);
    for (const auto& f : fingers_)
        if (f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled)
            injectTouchCancel(f.touch.fingerId);
}

void Input::beginFrame() {
    pointer_.releaseFirst = pointer_.releasedFirst && pointer_.pressed;
    settle(pointer_);
    for (auto& k : keys_) settle(k);
    for (auto& b : pads_) settle(b);

    // Touches reported as ended last frame are gone now.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (auto& f : fingers_) {
        f.lastPosition = f.touch.position;
        f.touch.deltaPosition = {};
        if (f.endNextFrame) {
            // Began and lifted between the same two frames: Began was reported, now the end.
            f.touch.phase = f.endPhase;
            f.endNextFrame = false;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
    }

    const auto live = [this](int id) -> Finger* {
        for (auto& f : fingers_)
            if (f.touch.fingerId == id && !f.endNextFrame && f.touch.phase != TouchPhase::Ended &&
                f.touch.phase != TouchPhase::Canceled)
                return &f;
        return nullptr;
    };
    for (const auto& e : fingerEvents_) {
        Finger* f = live(e.fingerId);
        if (e.kind == FingerEvent::Move) {
            if (f == nullptr) {
                Finger n;
                n.touch = {e.fingerId, e.position, {}, TouchPhase::Began};
                n.lastPosition = e.position;
                fingers_.push_back(n);
            } else if (f->touch.phase == TouchPhase::Began) {
                f->touch.position = e.position;
            } else {
                f->touch.position = e.position;
                f->touch.deltaPosition = e.position - f->lastPosition;
                f->touch.phase =
                    e.position == f->lastPosition ? TouchPhase::Stationary : TouchPhase::Moved;
            }
            continue;
        }
        if (f == nullptr) continue;
        const TouchPhase end =
            e.kind == FingerEvent::Lift ? TouchPhase::Ended : TouchPhase::Canceled;
        if (e.kind == FingerEvent::Lift) f->touch.position = e.position;
        if (f->touch.phase == TouchPhase::Began) {
            f->endNextFrame = true;
            f->endPhase = end;
        } else {
            f->touch.deltaPosition = f->touch.position - f->lastPosition;
            f->touch.phase = end;
        }
    }
    fingerEvents_.clear();

    touches_.clear();
    for (const auto& f : fingers_) touches_.push_back(f.touch);
}

}  // namespace engine
