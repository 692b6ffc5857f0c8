#pragma once

// Reflection, declaring a type: TypeBuilder, which a type's Reflect fills with its fields and
// methods, and the registry's component, record and asset registrations. See reflect.hpp.

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scene/reflect_types.hpp"
#include "engine/scene/reflect_values.hpp"

namespace engine {

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A field by the name it has in files. The member may belong to a base class of T.
    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& field(std::string name, M C::*member) {
        info_.fields.push_back({std::move(name), &valueType<M>(), [member](void* self) -> void* {
                                    return &(static_cast<T*>(self)->*member);
                                }});
        return *this;
    }

    // Marks the field added last as a text the player reads (a string or a list of strings).
    TypeBuilder& words() {
        info_.fields.back().words = true;
        return *this;
    }

    // A method scene bindings may call: no argument, or one bool, int, float or string.
    template <class R, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name, R (C::*fn)()) {
        info_.methods.push_back({std::move(name), 0, [fn](void* self, const MethodArg&) {
                                     (void)(static_cast<T*>(self)->*fn)();
                                 }});
        return *this;
    }
    template <class R, class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name, R (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        constexpr MethodArgIndex index = argIndex<Arg>();
        static_assert(index != 0, "a bound method takes bool, int, float or std::string");
        info_.methods.push_back({std::move(name), index, [fn](void* self, const MethodArg& a) {
                                     if (const auto* v = std::get_if<Arg>(&a))
                                         (void)(static_cast<T*>(self)->*fn)(*v);
                                 }});
        return *this;
    }

    // Attaches a fact about the type that tools read (see TypeInfo::notes).
    template <class N>
    TypeBuilder& note(N value) {
        info_.notes[std::type_index(typeid(N))] = std::make_shared<const N>(std::move(value));
        return *this;
    }

    TypeInfo& info() { return info_; }

  private:
    template <class Arg>
    static constexpr MethodArgIndex argIndex() {
        if constexpr (std::is_same_v<Arg, bool>)
            return 1;
        else if constexpr (std::is_same_v<Arg, int>)
            return 2;
        else if constexpr (std::is_same_v<Arg, float>)
            return 3;
        else if constexpr (std::is_same_v<Arg, std::string>)
            return 4;
        else
            return 0;
    }
    TypeInfo& info_;
};

template <class T, class Base, class F>
requires std::derived_from<T, Component> TypeInfo& TypeRegistry::component(std::string name,
                                                                           F&& reflect) {
    TypeInfo& info = add<T, Base>(std::move(name), TypeRole::Component, std::forward<F>(reflect));
    if (!info.fromTrackable) {
        info.fromTrackable = [](Trackable& t) -> void* { return dynamic_cast<T*>(&t); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                      !std::is_same_v<T, Transform>) {
            info.addTo = [](GameObject& o) -> Component* { return &o.addComponent<T>(); };
            info.makeDetached = []() -> std::unique_ptr<Component> {
                return std::make_unique<T>();
            };
        }
    }
    return info;
}

template <class T, class Base, class F>
TypeInfo& TypeRegistry::add(std::string name, TypeRole role, F&& reflect) {
    if (TypeInfo* found = existing(name, typeid(T), role)) return *found;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->role = role;
    info->type = typeid(T);
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
        info->toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        if (const TypeInfo* base = baseFor(typeid(Base), info->name)) {
            info->base = base;
            for (const FieldInfo& f : base->fields)
                info->fields.push_back(
                    {f.name, f.type,
                     [up = info->toBase, inner = f.address](void* p) { return inner(up(p)); }});
            for (const MethodInfo& m : base->methods)
                info->methods.push_back({m.name, m.arg,
                                         [up = info->toBase, inner = m.call](
                                             void* p, const MethodArg& a) { inner(up(p), a); }});
        }
    }
    if constexpr (std::derived_from<T, Trackable>)
        info->asTrackable = [](void* p) -> Trackable* { return static_cast<T*>(p); };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                  !std::derived_from<T, Component>)
        info->create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    TypeBuilder<T> builder(*info);
    reflect(builder);
    return insert(std::move(info));
}

}  // namespace engine
