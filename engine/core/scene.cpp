/*
 * Looks up the root objects a scene owns, by position or by path. The lookups skip destroyed
 * roots, which keep their place in the list until the world frees them at the end of the frame.
 * New objects are made by the world, which appends them to this scene's list.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Scene::Scene(World& world, std::string name, bool persistent)
    : world_(&world), name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_)
        if (!r->isDestroyed()) out.push_back(r.get());
    return out;
}

int Scene::rootCount() const {
    return static_cast<int>(std::count_if(roots_.begin(), roots_.end(),
                                          [](const auto& r) { return !r->isDestroyed(); }));
}

GameObject* Scene::root(int index) const {
    // Counts live roots: with A, a destroyed B and C, index 1 gives C.
    if (index < 0) return nullptr;
    for (const auto& r : roots_)
        if (!r->isDestroyed() && index-- == 0) return r.get();
    return nullptr;
}

GameObject& Scene::createObject(std::string name) {
    return world_->createObject(std::move(name), this);
}

GameObject* Scene::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& r : roots_) {
        if (r->isDestroyed() || r->name() != first) continue;
        if (rest.empty()) return r.get();
        // A root lacking the rest of the path does not end the search; a later namesake may have
        // it.
        if (GameObject* found = r->find(rest)) return found;
    }
    return nullptr;
}

}  // namespace engine
