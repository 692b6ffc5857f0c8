#pragma once

// Reflection, the value types: how a field of each C++ type (numbers, strings, enumerations,
// vectors, lists, arrays, nested records, references to objects, components and assets,
// bindings, custom scalars) is read, written and walked. See reflect.hpp.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/reflect_types.hpp"

namespace engine {

namespace detail {

// " (did you mean 'X'?)" for the closest of `names`, or empty. Names longer than
// kMaxNameLength get no suggestion: none is that long.
std::string suggestName(std::string_view wrong, const std::vector<std::string>& names);
// 'name' for a message; a name longer than a line shows its start and its length.
std::string quoteName(std::string_view name);
void readVec(float* out, int n, const Json& j, const JsonPointer& at, ReadContext& ctx,
             const char* what, const char* const* names, int minimum);
void readColor(Color& out, const Json& j, const JsonPointer& at, ReadContext& ctx);
std::string typeNameOrRaw(const TypeRegistry& registry, std::type_index type);
Reflected derefComponent(const TypeRegistry& registry, Component* c);
// Turns a MethodBinding authored as JSON into its fields (target, component, method, arg).
void readBinding(MethodBinding& b, const Json& j, const JsonPointer& at, ReadContext& ctx);
Json writeBinding(const MethodBinding& b);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {
    using Element = T;
    static constexpr std::size_t size = N;
};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

class BoolType final : public ValueType {
  public:
    BoolType() : ValueType(ValueKind::Bool, typeid(bool)) {}
    std::string describe(const TypeRegistry&) const override { return "bool"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        if (!j.is_boolean()) return ctx.error(at, "expected true or false, got " + jsonKind(j));
        *static_cast<bool*>(v) = j.get<bool>();
    }
    Json write(const void* v, const WriteContext&) const override {
        return *static_cast<const bool*>(v);
    }
};

template <class T>
class IntType final : public ValueType {
  public:
    IntType() : ValueType(ValueKind::Int, typeid(T)) {}
    std::string describe(const TypeRegistry&) const override { return "integer"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return ctx.error(at, "integer " + std::to_string(u) + " is out of range");
            *static_cast<T*>(v) = static_cast<T>(u);
        } else if (j.is_number_integer()) {
            const auto i = j.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (i < 0)
                    return ctx.error(at, "integer " + std::to_string(i) + " is out of range");
            } else {
                if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    return ctx.error(at, "integer " + std::to_string(i) + " is out of range");
            }
            *static_cast<T*>(v) = static_cast<T>(i);
        } else {
            ctx.error(at, "expected an integer, got " + jsonKind(j));
        }
    }
    Json write(const void* v, const WriteContext&) const override {
        return *static_cast<const T*>(v);
    }
};

template <class T>
class FloatType final : public ValueType {
  public:
    FloatType() : ValueType(ValueKind::Float, typeid(T)) {}
    std::string describe(const TypeRegistry&) const override { return "number"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        if (!j.is_number()) return ctx.error(at, "expected a number, got " + jsonKind(j));
        *static_cast<T*>(v) = j.get<T>();
    }
    Json write(const void* v, const WriteContext&) const override {
        return *static_cast<const T*>(v);
    }
};

class StringType final : public ValueType {
  public:
    StringType() : ValueType(ValueKind::String, typeid(std::string)) {}
    std::string describe(const TypeRegistry&) const override { return "string"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        if (!j.is_string()) return ctx.error(at, "expected a string, got " + jsonKind(j));
        *static_cast<std::string*>(v) = j.get<std::string>();
    }
    Json write(const void* v, const WriteContext&) const override {
        return *static_cast<const std::string*>(v);
    }
};

template <class E>
class EnumType final : public ValueType {
  public:
    EnumType() : ValueType(ValueKind::Enum, typeid(E)) {}
    std::string describe(const TypeRegistry& r) const override {
        const EnumInfo* e = r.findEnum(type);
        return e ? e->name : "unregistered enumeration";
    }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        const EnumInfo* e = ctx.registry.findEnum(type);
        if (e == nullptr) return ctx.error(at, "enumeration type is not registered");
        // A value without a name is written as its number (the numbers are fixed): read
        // that back. A value with a name is spelt only by its name.
        if (j.is_number_integer()) {
            using U = std::underlying_type_t<E>;
            const auto raw = j.get<std::int64_t>();
            if (e->nameOf(raw) == nullptr && std::in_range<U>(raw)) {
                *static_cast<E*>(v) = static_cast<E>(static_cast<U>(raw));
                return;
            }
        }
        if (!j.is_string())
            return ctx.error(at, "expected a value name of " + e->name + " (" + e->valueList() +
                                     "), got " + jsonKind(j));
        const auto value = e->valueOf(j.get_ref<const std::string&>());
        if (!value) {
            // Appended piece by piece: g++ 12 at -O3 warns falsely on a literal + string&&.
            std::string message = "'";
            message.append(j.get_ref<const std::string&>())
                .append("' is not a value of ")
                .append(e->name)
                .append(" (")
                .append(e->valueList())
                .append(")");
            return ctx.error(at, message);
        }
        *static_cast<E*>(v) = static_cast<E>(*value);
    }
    Json write(const void* v, const WriteContext& ctx) const override {
        const auto raw = static_cast<std::int64_t>(*static_cast<const E*>(v));
        if (const EnumInfo* e = ctx.registry.findEnum(type))
            if (const std::string* n = e->nameOf(raw)) return *n;
        return raw;
    }
};

class Vec2Type final : public ValueType {
  public:
    Vec2Type() : ValueType(ValueKind::Vec2, typeid(Vec2)) {}
    std::string describe(const TypeRegistry&) const override { return "2D vector"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override;
    Json write(const void* v, const WriteContext& ctx) const override;
};

class Vec3Type final : public ValueType {
  public:
    Vec3Type() : ValueType(ValueKind::Vec3, typeid(Vec3)) {}
    std::string describe(const TypeRegistry&) const override { return "3D vector"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override;
    Json write(const void* v, const WriteContext& ctx) const override;
};

class ColorType final : public ValueType {
  public:
    ColorType() : ValueType(ValueKind::Color, typeid(Color)) {}
    std::string describe(const TypeRegistry&) const override { return "colour"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        readColor(*static_cast<Color*>(v), j, at, ctx);
    }
    Json write(const void* v, const WriteContext& ctx) const override;
};

template <class V>
class ListType final : public ValueType {
    using E = typename IsVector<V>::Element;

  public:
    ListType() : ValueType(ValueKind::List, typeid(V)) {}
    std::string describe(const TypeRegistry& r) const override {
        return "list of " + valueType<E>().describe(r);
    }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        if (!j.is_array()) return ctx.error(at, "expected a list, got " + jsonKind(j));
        auto& list = *static_cast<V*>(v);
        // Sized once up front: references queued for the elements keep their addresses.
        list.clear();
        list.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) valueType<E>().read(&list[i], j[i], at / i, ctx);
    }
    Json write(const void* v, const WriteContext& ctx) const override {
        Json out = Json::array();
        for (const auto& e : *static_cast<const V*>(v))
            out.push_back(valueType<E>().write(&e, ctx));
        return out;
    }
    const ValueType* elementType() const override { return &valueType<E>(); }
    std::size_t size(const void* v) const override { return static_cast<const V*>(v)->size(); }
    void* element(void* v, std::size_t i) const override {
        auto& list = *static_cast<V*>(v);
        return i < list.size() ? static_cast<void*>(&list[i]) : nullptr;
    }
};

// std::vector<bool> has no addressable elements: read and written whole.
class BoolListType final : public ValueType {
  public:
    BoolListType() : ValueType(ValueKind::List, typeid(std::vector<bool>)) {}
    std::string describe(const TypeRegistry&) const override { return "list of bool"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override;
    Json write(const void* v, const WriteContext& ctx) const override;
    std::size_t size(const void* v) const override {
        return static_cast<const std::vector<bool>*>(v)->size();
    }
};

template <class A>
class ArrayType final : public ValueType {
    using E = typename IsStdArray<A>::Element;
    static constexpr std::size_t N = IsStdArray<A>::size;

  public:
    ArrayType() : ValueType(ValueKind::Array, typeid(A)) {}
    std::string describe(const TypeRegistry& r) const override {
        return "array of " + std::to_string(N) + " " + valueType<E>().describe(r);
    }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        if (!j.is_array()) return ctx.error(at, "expected a list, got " + jsonKind(j));
        if (j.size() != N)
            return ctx.error(at, "expected exactly " + std::to_string(N) + " entries, got " +
                                     std::to_string(j.size()));
        auto& arr = *static_cast<A*>(v);
        for (std::size_t i = 0; i < N; ++i) valueType<E>().read(&arr[i], j[i], at / i, ctx);
    }
    Json write(const void* v, const WriteContext& ctx) const override {
        Json out = Json::array();
        for (const auto& e : *static_cast<const A*>(v))
            out.push_back(valueType<E>().write(&e, ctx));
        return out;
    }
    const ValueType* elementType() const override { return &valueType<E>(); }
    std::size_t size(const void*) const override { return N; }
    void* element(void* v, std::size_t i) const override {
        return i < N ? static_cast<void*>(&(*static_cast<A*>(v))[i]) : nullptr;
    }
};

template <class R>
class RecordType final : public ValueType {
  public:
    RecordType() : ValueType(ValueKind::Record, typeid(R)) {}
    std::string describe(const TypeRegistry& r) const override { return typeNameOrRaw(r, type); }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        const TypeInfo* info = ctx.registry.find(type);
        if (info == nullptr) return ctx.error(at, "record type is not registered");
        if (!j.is_object())
            return ctx.error(at, "expected an object of " + info->name + ", got " + jsonKind(j));
        readFields(*info, v, j, at, ctx);
    }
    Json write(const void* v, const WriteContext& ctx) const override {
        const TypeInfo* info = ctx.registry.find(type);
        return info ? writeFields(*info, v, ctx) : Json();
    }
    Reflected deref(const TypeRegistry& r, void* v) const override { return {r.find(type), v}; }
};

class ObjectRefType final : public ValueType {
  public:
    ObjectRefType() : ValueType(ValueKind::ObjectRef, typeid(Handle<GameObject>)) {}
    std::string describe(const TypeRegistry&) const override { return "scene object"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override;
    Json write(const void* v, const WriteContext& ctx) const override;
    GameObject* object(const void* v) const override {
        return static_cast<const Handle<GameObject>*>(v)->get();
    }
};

template <class T>
class ComponentRefType final : public ValueType {
  public:
    ComponentRefType() : ValueType(ValueKind::ComponentRef, typeid(Handle<T>)) {}
    std::string describe(const TypeRegistry& r) const override {
        return "reference to " + typeNameOrRaw(r, typeid(T));
    }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        auto& h = *static_cast<Handle<T>*>(v);
        if (j.is_null()) {
            h = nullptr;
            return;
        }
        if (!j.is_string())
            return ctx.error(at, "expected a path to an object with " +
                                     typeNameOrRaw(ctx.registry, typeid(T)) + ", got " +
                                     jsonKind(j));
        if (ctx.refs == nullptr)
            return ctx.error(at, "references to scene objects are allowed only in scenes");
        ComponentSlot slot;
        slot.handle = v;
        slot.type = typeid(T);
        slot.accepts = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
        slot.assign = [](void* handle, Component* c) {
            *static_cast<Handle<T>*>(handle) = Handle<T>(c ? dynamic_cast<T*>(c) : nullptr);
        };
        ctx.refs->componentRef(j.get<std::string>(), slot, at);
    }
    Json write(const void* v, const WriteContext&) const override {
        const T* c = static_cast<const Handle<T>*>(v)->get();
        if (c == nullptr) return nullptr;
        return scenePathOf(static_cast<const Component*>(c)->gameObject());
    }
    Reflected deref(const TypeRegistry& r, void* v) const override {
        return derefComponent(r, static_cast<Handle<T>*>(v)->get());
    }
    GameObject* object(const void* v) const override {
        const T* c = static_cast<const Handle<T>*>(v)->get();
        return c ? &static_cast<const Component*>(c)->gameObject() : nullptr;
    }
    Component* component(const void* v) const override {
        return static_cast<const Handle<T>*>(v)->get();
    }
};

// A data asset, sprite, clip, text or font, by its path in the content folder.
template <class T>
class AssetRefType final : public ValueType {
  public:
    AssetRefType() : ValueType(ValueKind::AssetRef, typeid(Handle<T>)) {}
    std::string describe(const TypeRegistry& r) const override {
        return "asset " + typeNameOrRaw(r, typeid(T));
    }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        auto& ref = *static_cast<Handle<T>*>(v);
        if (j.is_null()) {
            ref = nullptr;
            return;
        }
        if (!j.is_string())
            return ctx.error(
                at, "expected the path of " + describe(ctx.registry) + ", got " + jsonKind(j));
        if (ctx.assets == nullptr) return ctx.error(at, "assets cannot be loaded here");
        const std::shared_ptr<void> loaded =
            ctx.assets->loadAsset(typeid(T), j.get<std::string>(), ctx, at);
        // The cache keeps the asset alive; the handle reads none once it is dropped.
        if (loaded) ref = Handle<T>(static_cast<T*>(loaded.get()));
    }
    Json write(const void* v, const WriteContext& ctx) const override {
        const T* target = static_cast<const Handle<T>*>(v)->get();
        if (target == nullptr || ctx.assets == nullptr) return nullptr;
        const std::string path = ctx.assets->pathOf(target);
        return path.empty() ? Json() : Json(path);
    }
    Reflected deref(const TypeRegistry& r, void* v) const override {
        T* target = static_cast<Handle<T>*>(v)->get();
        if (target == nullptr) return {};
        if (const TypeInfo* dyn = r.find(std::type_index(typeid(*target))))
            return {dyn, dynamic_cast<void*>(target)};
        return {r.find(typeid(T)), target};
    }
};

class BindingType final : public ValueType {
  public:
    BindingType() : ValueType(ValueKind::Binding, typeid(MethodBinding)) {}
    std::string describe(const TypeRegistry&) const override { return "method binding"; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override;
    Json write(const void* v, const WriteContext&) const override {
        return writeBinding(*static_cast<const MethodBinding*>(v));
    }
};

template <class T>
class CustomType final : public ValueType {
  public:
    CustomType() : ValueType(ValueKind::Custom, typeid(T)) {}
    std::string describe(const TypeRegistry&) const override { return ValueCodec<T>::name; }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        std::string error;
        if (!ValueCodec<T>::read(*static_cast<T*>(v), j, error)) ctx.error(at, error);
    }
    Json write(const void* v, const WriteContext&) const override {
        return ValueCodec<T>::write(*static_cast<const T*>(v));
    }
};

}  // namespace detail

// The value type of a C++ field type. A class that is none of the kinds above is a nested
// record (it must be registered with record<T>).
template <class T>
const ValueType& valueType() {
    using namespace detail;
    if constexpr (HasValueCodec<T>) {
        static const CustomType<T> t;
        return t;
    } else if constexpr (std::is_same_v<T, bool>) {
        static const BoolType t;
        return t;
    } else if constexpr (std::is_integral_v<T>) {
        static const IntType<T> t;
        return t;
    } else if constexpr (std::is_floating_point_v<T>) {
        static const FloatType<T> t;
        return t;
    } else if constexpr (std::is_same_v<T, std::string>) {
        static const StringType t;
        return t;
    } else if constexpr (std::is_enum_v<T>) {
        static const EnumType<T> t;
        return t;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        static const Vec2Type t;
        return t;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        static const Vec3Type t;
        return t;
    } else if constexpr (std::is_same_v<T, Color>) {
        static const ColorType t;
        return t;
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        static const BoolListType t;
        return t;
    } else if constexpr (IsVector<T>::value) {
        static const ListType<T> t;
        return t;
    } else if constexpr (IsStdArray<T>::value) {
        static const ArrayType<T> t;
        return t;
    } else if constexpr (std::is_same_v<T, Handle<GameObject>>) {
        static const ObjectRefType t;
        return t;
    } else if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        static_assert(!std::is_same_v<Target, Scene>, "scenes are not field values");
        if constexpr (std::is_base_of_v<Component, Target>) {
            static const ComponentRefType<Target> t;
            return t;
        } else {
            // Anything else a handle can name is an asset.
            static const AssetRefType<Target> t;
            return t;
        }
    } else if constexpr (std::is_same_v<T, MethodBinding>) {
        static const BindingType t;
        return t;
    } else {
        static_assert(std::is_class_v<T>, "unsupported field type");
        static const RecordType<T> t;
        return t;
    }
}

}  // namespace engine
