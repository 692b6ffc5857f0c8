// World: copies of object trees (Instantiate).
#include <memory>
#include <typeinfo>

#include <spdlog/spdlog.h>

#include "engine/core/world.hpp"

namespace engine {

GameObject* World::instantiate(const GameObject& templ, GameObject* parent) {
    if (parent != nullptr && parent->destroyed_) {
        spdlog::error("Instantiate of '{}' under the destroyed '{}'", templ.name(), parent->name());
        return nullptr;
    }
    Scene* scene = parent != nullptr
                       ? parent->scene_
                       : (activeScene_ != nullptr ? activeScene_ : &createScene("Untitled"));
    return cloneTree(templ, scene, parent);
}

GameObject* World::instantiateIn(const GameObject& templ, Scene& scene) {
    if (!scene.loaded_ && !scene.persistent_) {
        spdlog::error("Instantiate of '{}' into the unloaded scene '{}'", templ.name(),
                      scene.name());
        return nullptr;
    }
    return cloneTree(templ, &scene, nullptr);
}

GameObject* World::cloneTree(const GameObject& templ, Scene* scene, GameObject* parent) {
    if (templ.destroyed_) {
        spdlog::error("Instantiate of the destroyed '{}'", templ.name());
        return nullptr;
    }
    // Every live target of the template subtree gets a fresh block for its clone, so that
    // handles copied inside the clone can be pointed at the clone.
    detail::RemapTable table;
    const auto prepare = [&table](const GameObject& o, auto&& self) -> void {
        table[o.control().get()] = std::make_shared<detail::ControlBlock>();
        table[o.transform_.control().get()] = std::make_shared<detail::ControlBlock>();
        for (const auto& c : o.components_)
            if (!c->destroyed_)
                table[c->control().get()] = std::make_shared<detail::ControlBlock>();
        for (const auto& ch : o.children_)
            if (!ch->destroyed_) self(*ch, self);
    };
    prepare(templ, prepare);

    struct RemapScope {
        const detail::RemapTable* previous = detail::activeRemap;
        explicit RemapScope(const detail::RemapTable& t) { detail::activeRemap = &t; }
        ~RemapScope() { detail::activeRemap = previous; }
        RemapScope(const RemapScope&) = delete;
        RemapScope& operator=(const RemapScope&) = delete;
    };

    const auto copy = [&](const GameObject& src, GameObject* into, auto&& self) -> GameObject& {
        GameObject& o = newObject(src.name_, scene, into);
        o.adoptControl(table.at(src.control().get()));
        o.transform_.adoptControl(table.at(src.transform_.control().get()));
        o.tag_ = src.tag_;
        o.layer_ = src.layer_;
        o.activeSelf_ = src.activeSelf_;
        o.activeInHierarchy_ =
            src.activeSelf_ && (into != nullptr ? into->activeInHierarchy_ : true);
        o.transform_.localPosition_ = src.transform_.localPosition_;
        o.transform_.localEulerZ_ = src.transform_.localEulerZ_;
        o.transform_.localScale_ = src.transform_.localScale_;
        for (const auto& c : src.components_) {
            if (c->destroyed_) continue;
            std::unique_ptr<Component> made = c->clone();
            if (!made) {
                spdlog::error("'{}': clone() of a component gave nothing; left out", src.name_);
                continue;
            }
            const Component& original = *c;
            const Component& copy = *made;
            if (typeid(copy) != typeid(original))
                spdlog::error(
                    "'{}': clone() of {} made a {}; derive it from ComponentT<Self, Base>",
                    src.name_, typeid(original).name(), typeid(copy).name());
            const auto& block = table.at(c->control().get());
            if (made->control_ != block) made->adoptControl(block);
            made->owner_ = &o;
            o.components_.push_back(std::move(made));
        }
        for (const auto& ch : src.children_)
            if (!ch->destroyed_) self(*ch, &o, self);
        return o;
    };

    GameObject* root = nullptr;
    {
        RemapScope remapping(table);
        root = &copy(templ, parent, copy);
    }
    if (!building()) awakeSubtree(*root);
    return root;
}

}  // namespace engine
