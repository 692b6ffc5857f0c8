#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_raycast.hpp"

namespace engine {

namespace {

// Enabled event systems in the order they were enabled.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> list;
    return list;
}

}  // namespace

void EventSystem::OnEnable() {
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    if (Button* b = pressed_.get()) {
        b->pressed_ = false;
        b->pointerInside_ = false;
    }
    pressed_ = nullptr;
}

EventSystem* EventSystem::current(World& world) {
    for (EventSystem* e : Enabled()) {
        if (&e->world() == &world) return e;
    }
    return nullptr;
}

void EventSystem::Update() {
    if (current(world()) != this) return;
    const Input& in = world().input();
    // Both edges can arrive in one frame; keep the order they happened in.
    if (in.pointerUp() && in.pointerDown() && in.releaseBeforePress()) {
        release(in.releasePosition());
        press(in.pressPosition());
    } else {
        if (in.pointerDown()) press(in.pressPosition());
        if (in.pointerUp()) release(in.releasePosition());
    }
    if (Button* b = pressed_.get()) {
        b->pointerInside_ = in.pointerHeld() && UiButtonAt(world(), in.pointerPosition()) == b;
    }
}

void EventSystem::press(Vec2 at) {
    Button* b = UiButtonAt(world(), at);
    if (b == nullptr || !b->canReceive()) return;
    pressed_ = Handle<Button>(b);
    b->pressed_ = true;
    b->pointerInside_ = true;
    b->onPress.invoke();
}

void EventSystem::release(Vec2 at) {
    Button* b = pressed_.get();
    pressed_ = nullptr;
    if (b == nullptr) return;
    b->pressed_ = false;
    b->pointerInside_ = false;
    if (!b->canReceive()) return;
    // Decide the click before onRelease runs: its listeners may change the interface.
    const bool click = UiButtonAt(world(), at) == b;
    const Handle<Button> alive(b);
    b->onRelease.invoke();
    if (click && alive && b->canReceive()) b->onClick.invoke();
}

}  // namespace engine
