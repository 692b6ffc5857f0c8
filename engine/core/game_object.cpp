/*
 * Implements the scene-graph side of an object: linking it under a parent or scene, ordering it
 * among its siblings, looking up children by index or path, and taking in components. An object
 * sits in exactly one owning list, its parent's children_ or, for a root, its scene's roots_, and
 * moving it means moving the unique_ptr between or within those lists. Destroyed entries can still
 * be in the lists, so lookups, counts and indices step over them. Active state and scene
 * membership of a whole subtree are left to the world, which is called once the links are in
 * place.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

// Splits "A/B/C" into its names, ignoring empty ones.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        // Without this break the last name would loop forever: npos + 1 wraps to 0, so
        // remove_prefix would remove nothing.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

}  // namespace

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : world_(&world), scene_(scene), name_(std::move(name)) {
    // The back pointer stays valid for the object's whole life because a GameObject can be neither
    // copied nor assigned.
    transform_.owner_ = this;
}

// Members go in reverse order of declaration: components first, then the child subtrees, then the
// transform.
GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        spdlog::error("'{}': layer {} is outside 0..31", name_, layer);
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A destroyed object only records the flag; the world is not asked to work out its active
    // state again.
    if (!destroyed_) world_->refreshActive(*this);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // Taken before the move; it stays valid because the component lives on the heap, even when
    // components_ reallocates.
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (destroyed_) {
        // Goes with its object at the end of the frame, without ever running.
        c.destroyed_ = true;
        c.releaseHandles();
        spdlog::warn("'{}': component added to a destroyed object", name_);
        return;
    }
    // Comes after the push_back, so code the world runs from here already finds the component
    // through getComponent.
    world_->componentAttached(c);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return *o;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        if (!c->destroyed_) out.push_back(c.get());
    return out;
}

int GameObject::childCount() const {
    return static_cast<int>(std::count_if(children_.begin(), children_.end(),
                                          [](const auto& c) { return !c->destroyed_; }));
}

// The index counts live children only, since the && lowers it just for those. With [A, destroyed,
// B], index 1 gives B.
GameObject* GameObject::child(int index) const {
    if (index < 0) return nullptr;
    for (const auto& c : children_)
        if (!c->destroyed_ && index-- == 0) return c.get();
    return nullptr;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (!c->destroyed_ && c->name_ == name) return c.get();
    return nullptr;
}

// Takes the first live match at each level and never backtracks: with two children named A, "A/B"
// searches only the first. Empty names are dropped, so "/A//B" equals "A/B", and a path without
// names gives nullptr.
GameObject* GameObject::find(std::string_view path) const {
    const auto parts = splitPath(path);
    if (parts.empty()) return nullptr;
    const GameObject* o = this;
    for (const auto part : parts) {
        o = o->findChild(part);
        if (o == nullptr) return nullptr;
    }
    return const_cast<GameObject*>(o);
}

// The walk starts at the object itself, so an object counts as its own child; setParent relies on
// this to refuse itself as well as its descendants.
bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (destroyed_) {
        spdlog::error("'{}': setParent on a destroyed object", name_);
        return;
    }
    if (parent == parent_) return;
    if (parent != nullptr) {
        if (parent->destroyed_ || parent->isChildOf(*this) || parent->world_ != world_) {
            spdlog::error(
                "'{}': cannot become a child of '{}' (destroyed, itself, a descendant "
                "or another world)",
                name_, parent->name_);
            return;
        }
    }
    // Read before relinking, while the transform still resolves through the old parent.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.eulerZ();
    const Vec3 worldScale = transform_.lossyScale();

    auto& from = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    const auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out of the slot first, so erase drops an empty pointer instead of
    // deleting this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);

    Scene* newScene = parent != nullptr ? parent->scene_ : scene_;
    (parent != nullptr ? parent->children_ : newScene->roots_).push_back(std::move(self));
    parent_ = parent;
    world_->hierarchyChanged();
    if (newScene != scene_) world_->visitSubtreeSetScene(*this, newScene);

    if (keepWorld) {
        transform_.setPosition(worldPos);
        transform_.setEulerZ(worldRot);
        const Vec3 ps = parent != nullptr ? parent->transform_.lossyScale() : Vec3::one();
        // Local scale is world scale over parent scale, per axis: world 6 under a parent of 2
        // gives 3. A zero parent axis gives 0 rather than infinity or NaN.
        const auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        transform_.setLocalScale(
            {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // The new ancestors may differ in active state from the old ones, so it is worked out again
    // even when the scene stays the same.
    world_->refreshActive(*this);
}

// Counts the live siblings ahead of this object; -1 means it is not in its owning list.
int GameObject::siblingIndex() const {
    const auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    int index = 0;
    for (const auto& c : list) {
        if (c.get() == this) return index;
        if (!c->destroyed_) ++index;
    }
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    if (destroyed_) return;
    auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    const auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    if (index < 0) index = 0;
    // Starts at the end, so an index beyond the live siblings puts the object last. Otherwise the
    // loop finds the slot of the live sibling now at that index: with [A, destroyed, B] left after
    // removal, index 1 gives slot 2, just before B.
    std::size_t pos = list.size();
    int live = 0;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k]->destroyed_) continue;
        if (live == index) {
            pos = k;
            break;
        }
        ++live;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(pos), std::move(self));
    world_->hierarchyChanged();
}

void GameObject::setAsLastSibling() {
    if (destroyed_) return;
    auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    const auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    // Shifts the later entries one place forward and puts this one at the very end, keeping their
    // relative order.
    std::rotate(it, it + 1, list.end());
    world_->hierarchyChanged();
}

int GameObject::componentCount() const {
    return static_cast<int>(std::count_if(components_.begin(), components_.end(),
                                          [](const auto& c) { return !c->destroyed_; }));
}

Component* GameObject::component(int index) const {
    if (index < 0) return nullptr;
    for (const auto& c : components_)
        if (!c->destroyed_ && index-- == 0) return c.get();
    return nullptr;
}

void GameObject::dontDestroyOnLoad() {
    // Leaving early for a persistent scene also makes repeated calls harmless.
    if (destroyed_ || scene_->isPersistent()) return;
    if (parent_ != nullptr) {
        spdlog::warn("'{}': dontDestroyOnLoad only works on root objects", name_);
        return;
    }
    Scene& target = world_->persistentScene();
    auto& from = scene_->roots_;
    const auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    target.roots_.push_back(std::move(*it));
    from.erase(it);
    world_->visitSubtreeSetScene(*this, &target);
}

}  // namespace engine
