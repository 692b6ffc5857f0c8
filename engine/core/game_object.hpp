#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;
class World;

// A scene object: a name, an active flag, a place in the hierarchy, a transform and
// components. Made by World::createObject / Scene::createObject / Instantiate and owned by
// its parent (or its scene, for a root). Objects are never copied; clone with Instantiate.
//
// A destroyed object (Destroy, or its scene unloaded) disappears at once from every query:
// children(), childCount(), child(), find*, getComponent*, the world's finds. Its memory
// lives on until the end of the frame so that code running in the same frame never sees a
// dangling pointer. When destroying children while walking them, iterate children() (a
// copy) or walk the indices backwards.
class GameObject final : public Trackable {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31; cameras show the layers of their culling mask. See World::layerFromName.
    int layer() const { return layer_; }
    void setLayer(int layer);

    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active, and not destroyed.
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }

    GameObject* parent() const { return parent_; }
    // nullptr makes it a root of its scene. keepWorld keeps the world position, rotation and
    // (approximately) scale; otherwise the local values are kept. The object goes last among
    // its new siblings and into the new parent's scene. Refused with an error for a parent
    // that is the object itself, one of its descendants, or destroyed.
    void setParent(GameObject* parent, bool keepWorld = false);
    GameObject& root();
    // The live children in order, as a copy: safe to change the hierarchy while iterating.
    std::vector<GameObject*> children() const;
    int childCount() const;
    // nullptr when out of range.
    GameObject* child(int index) const;
    // The first direct child with this name.
    GameObject* findChild(std::string_view name) const;
    // A descendant by path of names below this object: "A/B/C". Inactive objects are found.
    GameObject* find(std::string_view path) const;
    bool isChildOf(const GameObject& ancestor) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Adds a component. On a live object Awake runs at once (and OnEnable if active); while
    // the world is building (World::beginBuild) both wait for endBuild.
    template <class T, class... Args>
    requires std::derived_from<T, Component> T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    // The first live component that is a T (dynamic_cast), or nullptr. getComponent<Transform>
    // gives the transform.
    template <class T>
    T* getComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return const_cast<Transform*>(&transform_);
        } else {
            for (const auto& c : components_)
                if (!c->isDestroyed())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        if constexpr (std::is_same_v<T, Transform>) {
            out.push_back(const_cast<Transform*>(&transform_));
        } else {
            for (const auto& c : components_)
                if (!c->isDestroyed())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth-first; objects inactive in hierarchy are
    // skipped unless includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&found](const GameObject& o) {
            found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&out](const GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_)
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Live components in order (without the transform): for tools and the scene loader.
    int componentCount() const;
    Component* component(int index) const;

    Handle<GameObject> handle() const { return Handle<GameObject>(const_cast<GameObject*>(this)); }
    // The scene the object belongs to (the persistent scene after dontDestroyOnLoad).
    Scene* scene() const { return scene_; }
    World& world() const { return *world_; }
    // Moves this root object into the persistent scene so it survives scene changes. On a
    // child it does nothing but warn.
    void dontDestroyOnLoad();
    bool isDestroyed() const { return destroyed_; }

  private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Component;

    GameObject(World& world, Scene* scene, std::string name);
    void attach(std::unique_ptr<Component> component);

    // Pre-order walk; fn returns false to stop. Destroyed objects are skipped.
    template <class Fn>
    bool visit(bool includeInactive, Fn&& fn) const {
        if (destroyed_ || (!includeInactive && !activeInHierarchy())) return true;
        if (!fn(*this)) return false;
        for (const auto& c : children_)
            if (!c->visit(includeInactive, fn)) return false;
        return true;
    }

    World* world_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Transform transform_;
    // Destroyed entries stay here (skipped) until the end of the frame.
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_ != nullptr ? owner_->getComponent<T>() : nullptr;
}

}  // namespace engine
