// World: taps on objects and trigger zones entered and left.
#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/scheduler_state.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_guarded.hpp"

namespace engine {

GameObject* World::pick(Vec2 screenPosition) const {
    for (Camera* cam : Camera::byDepthFrontFirst(const_cast<World&>(*this))) {
        const Vec2 p = cam->screenToWorld(screenPosition);
        Collider2D* hit = Physics2D::OverlapPoint(
            const_cast<World&>(*this), p, cam->cullingMask & Physics2D::kDefaultRaycastLayers);
        if (hit != nullptr) return &hit->gameObject();
        // A camera that paints its whole background hides every camera behind it: what the
        // player cannot see cannot be tapped.
        if (cam->clearsBackground) break;
    }
    return nullptr;
}

template <class Fn>
void World::tell(const char* step, const Handle<GameObject>& target, Fn&& fn) {
    if (!target) return;
    for (Component* c : target->getComponents<Component>())
        if (c->isActiveAndEnabled()) guarded(step, *c, [&] { fn(*c); });
}

void World::dispatchTaps() {
    const auto press = [this] {
        GameObject* hit = pick(input_.pressPosition());
        pressed_ = hit != nullptr ? hit->handle() : Handle<GameObject>{};
        tell("OnPointerDown", pressed_, [](Component& c) { c.OnPointerDown(); });
    };
    const auto release = [this] {
        const Handle<GameObject> was = std::exchange(pressed_, Handle<GameObject>{});
        if (!was) return;
        GameObject* over = pick(input_.releasePosition());
        tell("OnPointerUp", was, [](Component& c) { c.OnPointerUp(); });
        if (over != nullptr && was.get() == over)
            tell("OnTap", was, [](Component& c) { c.OnTap(); });
    };

    const bool down = input_.pointerDown(), up = input_.pointerUp();
    if (down && up && input_.releaseBeforePress()) {
        release();
        press();
    } else {
        if (down) press();
        if (up) release();
    }
    if (!down && input_.pointerHeld() && pressed_)
        tell("OnPointerDrag", pressed_, [](Component& c) { c.OnPointerDrag(); });
}

void World::updateTriggers() {
    // Most frames of most rooms have no trigger at all: skip the body look-ups then.
    const bool anyTrigger =
        std::any_of(colliders_.begin(), colliders_.end(),
                    [](const Collider2D* c) { return c->isTrigger && c->isActiveAndEnabled(); });
    if (!anyTrigger && triggerPairs_.empty()) return;

    struct Entry {
        Collider2D* collider;
        Rigidbody2D* body;
        WorldShape shape;
    };
    std::vector<Entry> entries;
    if (anyTrigger) {
        for (Collider2D* c : colliders_) {
            if (!c->isActiveAndEnabled()) continue;
            Rigidbody2D* body = c->attachedRigidbody();
            if (!c->isTrigger && body == nullptr) continue;
            entries.push_back({c, body, c->worldShape()});
        }
    }

    // Pairs touching now: a trigger and a collider with a body (not the trigger's own body).
    std::vector<std::pair<Collider2D*, Collider2D*>> now;
    const auto seen = [&now](const Collider2D* a, const Collider2D* b) {
        return std::any_of(now.begin(), now.end(), [&](const auto& p) {
            return (p.first == a && p.second == b) || (p.first == b && p.second == a);
        });
    };
    for (const auto& t : entries) {
        if (!t.collider->isTrigger) continue;
        for (const auto& o : entries) {
            if (o.collider == t.collider || o.body == nullptr) continue;
            if (t.body != nullptr && t.body == o.body) continue;
            if (seen(t.collider, o.collider)) continue;
            if (t.shape.overlaps(o.shape)) now.emplace_back(t.collider, o.collider);
        }
    }

    const auto wasTouching = [this](const Collider2D* t, const Collider2D* o) {
        return std::any_of(triggerPairs_.begin(), triggerPairs_.end(), [&](const auto& p) {
            return p->trigger.get() == t && p->other.get() == o;
        });
    };
    struct Event {
        Handle<Collider2D> trigger, other;
        bool enter;
    };
    std::vector<Event> events;
    for (const auto& [t, o] : now)
        if (!wasTouching(t, o)) events.push_back({t, o, true});
    for (const auto& p : triggerPairs_) {
        const bool still = std::any_of(now.begin(), now.end(), [&](const auto& n) {
            return p->trigger.get() == n.first && p->other.get() == n.second;
        });
        if (!still && p->trigger && p->other) events.push_back({p->trigger, p->other, false});
    }
    triggerPairs_.clear();
    for (const auto& [t, o] : now) {
        auto pair = std::make_unique<detail::TriggerPair>();
        pair->trigger = t;
        pair->other = o;
        triggerPairs_.push_back(std::move(pair));
    }

    // Both sides hear of it, and the body's object when the collider sits below it.
    for (const auto& e : events) {
        const auto deliver = [this, &e](const Handle<GameObject>& to,
                                        const Handle<Collider2D>& other) {
            tell(e.enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", to, [&](Component& c) {
                if (!other) return;
                if (e.enter)
                    c.OnTriggerEnter2D(*other);
                else
                    c.OnTriggerExit2D(*other);
            });
        };
        if (!e.trigger || !e.other) continue;
        const Handle<GameObject> triggerObject = e.trigger->gameObject().handle();
        const Handle<GameObject> otherObject = e.other->gameObject().handle();
        Rigidbody2D* body = e.other->attachedRigidbody();
        const Handle<GameObject> bodyObject =
            body != nullptr && &body->gameObject() != otherObject.get()
                ? body->gameObject().handle()
                : Handle<GameObject>{};
        deliver(triggerObject, e.other);
        deliver(otherObject, e.trigger);
        deliver(bodyObject, e.trigger);
    }
}

}  // namespace engine
