// World: destroying objects and components, at once or after a delay, at the end of the frame.
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "engine/core/physics2d.hpp"
#include "engine/core/scheduler_state.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

// How many rounds of end-of-frame destruction one frame runs when OnDestroy keeps destroying.
constexpr int kDestructionRounds = 16;

}  // namespace

void World::destroy(GameObject& object, float delaySeconds) {
    if (object.destroyed_) return;
    if (delaySeconds > 0.0f) {
        delayedDestroys_.push_back({object.handle(), true, time_.time() + delaySeconds});
        return;
    }
    markDestroyed(object);
    pendingObjects_.push_back(&object);
    stopRoutinesWhere([](const detail::RoutineState& s) { return s.owner->isDestroyed(); });
    for (auto& c : calls_)
        if (!c->cancelled && c->owner->isDestroyed()) c->cancelled = true;
}

void World::destroy(Component& component, float delaySeconds) {
    if (component.owner_ != nullptr && &component == &component.owner_->transform_) {
        spdlog::error("'{}': a transform goes only with its object", component.name());
        return;
    }
    if (component.destroyed_) return;
    if (delaySeconds > 0.0f) {
        delayedDestroys_.push_back({component.handle(), false, time_.time() + delaySeconds});
        return;
    }
    markDestroyed(component);
    pendingComponents_.push_back(&component);
    stopRoutinesWhere(
        [&component](const detail::RoutineState& s) { return s.owner == &component; });
    for (auto& c : calls_)
        if (c->owner == &component) c->cancelled = true;
}

void World::markDestroyed(Component& c) {
    hierarchyChanged();
    c.destroyed_ = true;
    c.releaseHandles();
}

void World::markDestroyed(GameObject& o) {
    o.destroyed_ = true;
    o.releaseHandles();
    markDestroyed(o.transform_);
    for (auto& c : o.components_)
        if (!c->destroyed_) markDestroyed(*c);
    for (auto& ch : o.children_)
        if (!ch->destroyed_) markDestroyed(*ch);
}

void World::endOfFrameDestruction() {
    // Cancelled calls may name the objects freed below.
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
    for (int round = 0; round < kDestructionRounds; ++round) {
        if (pendingObjects_.empty() && pendingComponents_.empty()) break;
        hierarchyChanged();  // what is freed here must leave the frame list
        std::vector<GameObject*> objects = std::move(pendingObjects_);
        std::vector<Component*> components = std::move(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();

        // What goes with a destroyed ancestor or owner is handled through it.
        const auto hasDestroyedAncestor = [](const GameObject* o) {
            for (const GameObject* p = o->parent_; p != nullptr; p = p->parent_)
                if (p->destroyed_) return true;
            return false;
        };
        std::erase_if(objects, hasDestroyedAncestor);
        std::erase_if(components, [](const Component* c) { return c->owner_->destroyed_; });

        std::vector<Component*> steps;
        const auto gather = [&steps](GameObject& o, auto&& self) -> void {
            for (auto& c : o.components_) steps.push_back(c.get());
            for (auto& ch : o.children_) self(*ch, self);
        };
        for (GameObject* o : objects) gather(*o, gather);
        steps.insert(steps.end(), components.begin(), components.end());

        batchingColliders_ = true;
        for (Component* c : steps) syncEnabled(*c);
        batchingColliders_ = false;
        if (!collidersLeaving_.empty()) {
            const std::unordered_set<const Collider2D*> leaving(collidersLeaving_.begin(),
                                                                collidersLeaving_.end());
            std::erase_if(colliders_, [&](const Collider2D* c) { return leaving.contains(c); });
            collidersLeaving_.clear();
        }
        for (Component* c : steps) {
            if (!c->awoken_ || c->destroyStepDone_) continue;
            c->destroyStepDone_ = true;
            c->OnDestroy();
        }

        // One pass over each list that loses members, however many it loses. The lists are
        // all found before any is swept: sweeping frees objects that later entries name.
        std::vector<std::vector<std::unique_ptr<Component>>*> componentLists;
        std::vector<std::vector<std::unique_ptr<GameObject>>*> objectLists;
        std::unordered_set<const void*> seen;
        for (Component* c : components)
            if (seen.insert(&c->owner_->components_).second)
                componentLists.push_back(&c->owner_->components_);
        for (GameObject* o : objects) {
            auto& list = o->parent_ != nullptr ? o->parent_->children_ : o->scene_->roots_;
            if (seen.insert(&list).second) objectLists.push_back(&list);
        }
        const std::unordered_set<const Component*> doomedComponents(components.begin(),
                                                                    components.end());
        for (auto* list : componentLists)
            std::erase_if(*list, [&](const auto& p) { return doomedComponents.contains(p.get()); });
        const std::unordered_set<const GameObject*> doomedObjects(objects.begin(), objects.end());
        for (auto* list : objectLists)
            std::erase_if(*list, [&](const auto& p) { return doomedObjects.contains(p.get()); });
    }
    if (!pendingObjects_.empty() || !pendingComponents_.empty())
        spdlog::warn("destruction keeps destroying more; the rest waits for the next frame");

    std::erase_if(unloadedScenes_, [](const auto& s) { return s->roots_.empty(); });
}

}  // namespace engine
