#pragma once

// Reflection, the registry: what a registered type is made of (its fields, methods and notes),
// how each kind of field value is read and written, the enumerations' names, and reading,
// writing and finding fields by path. See reflect.hpp.

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/scene/method_binding.hpp"
#include "engine/scene/reflect_context.hpp"

namespace engine {

template <class T>
const ValueType& valueType();

// ---------------------------------------------------------------------------------------------
// Value types: how one C++ type of field is read, written and walked.

enum class ValueKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vec2,
    Vec3,
    Color,
    List,
    Array,
    Record,
    ObjectRef,
    ComponentRef,
    AssetRef,
    Binding,
    Custom,
};

// An instance of a registered type: its description and its address.
struct Reflected {
    const TypeInfo* type = nullptr;
    void* ptr = nullptr;
    explicit operator bool() const { return type != nullptr && ptr != nullptr; }
};

class ValueType {
  public:
    ValueType(ValueKind kind, std::type_index type) : kind(kind), type(type) {}
    virtual ~ValueType() = default;
    ValueType(const ValueType&) = delete;
    ValueType& operator=(const ValueType&) = delete;

    const ValueKind kind;
    const std::type_index type;

    // For messages: "int", "list of string", "reference to Room".
    virtual std::string describe(const TypeRegistry& registry) const = 0;
    // Reads `j` into the value at `value`; problems go to ctx. Never throws.
    virtual void read(void* value, const Json& j, const JsonPointer& at,
                      ReadContext& ctx) const = 0;
    // The value as it would be written in a scene file.
    virtual Json write(const void* value, const WriteContext& ctx) const = 0;

    // Lists and arrays.
    virtual const ValueType* elementType() const { return nullptr; }
    virtual std::size_t size(const void*) const { return 0; }
    virtual void* element(void*, std::size_t) const { return nullptr; }
    // What the value leads to when a field path steps into it: the fields of a record, of the
    // component a reference names, or of a referenced data asset.
    virtual Reflected deref(const TypeRegistry&, void*) const { return {}; }
    // The scene object a reference names (a component reference gives its object).
    virtual GameObject* object(const void*) const { return nullptr; }
    virtual Component* component(const void*) const { return nullptr; }
};

// A custom scalar type (e.g. a tamper-resistant value) becomes a field type by specialising
//   template <> struct engine::ValueCodec<MyType> {
//       static constexpr const char* name = "protected int";
//       static bool read(MyType& out, const Json& j, std::string& error);
//       static Json write(const MyType& v);
//   };
template <class T>
struct ValueCodec;

template <class T>
concept HasValueCodec = requires {
    ValueCodec<T>::name;
};

// ---------------------------------------------------------------------------------------------
// Types and fields.

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    // The address of this field in an instance of the owning type.
    std::function<void*(void*)> address;
    // A text (or list of texts) the player reads: looked up in the player's language as read.
    bool words = false;
};

// Index of the argument alternative in MethodArg: 0 none, 1 bool, 2 int, 3 float, 4 string.
using MethodArgIndex = std::size_t;
std::string_view methodArgName(MethodArgIndex index);

struct MethodInfo {
    std::string name;
    MethodArgIndex arg = 0;
    // `self` is an instance of the owning type.
    std::function<void(void* self, const MethodArg& arg)> call;
};

enum class TypeRole { Component, Record, Asset };

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, std::int64_t>> values;

    const std::string* nameOf(std::int64_t value) const;
    std::optional<std::int64_t> valueOf(std::string_view name) const;
    std::string valueList() const;  // "a, b, c"
};

struct TypeInfo {
    std::string name;
    TypeRole role = TypeRole::Record;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    // Own fields after the base's, in declaration order.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // Components: adds a new instance to an object (null for abstract types) and tells whether
    // a live target is one of these (giving its address as this type).
    std::function<Component*(GameObject&)> addTo;
    // The same, not attached to any object: the loader reads fields into these to check a
    // scene before it touches the world.
    std::function<std::unique_ptr<Component>()> makeDetached;
    void* (*fromTrackable)(Trackable&) = nullptr;
    // Records and assets: a fresh default instance.
    std::function<std::shared_ptr<void>()> create;
    // This type's instance address to its base's.
    void* (*toBase)(void*) = nullptr;
    // For types that handles can name (every asset type): the instance as a Trackable.
    Trackable* (*asTrackable)(void*) = nullptr;
    // Facts about the type kept for tools, one per kind of note; the engine never reads
    // them, and a subtype does not inherit its base's.
    std::unordered_map<std::type_index, std::shared_ptr<const void>> notes;

    template <class N>
    const N* note() const {
        const auto it = notes.find(std::type_index(typeid(N)));
        return it == notes.end() ? nullptr : static_cast<const N*>(it->second.get());
    }

    const FieldInfo* field(std::string_view fieldName) const;
    // The method of that name taking that argument; base methods count.
    const MethodInfo* method(std::string_view methodName, MethodArgIndex arg) const;
    bool hasMethod(std::string_view methodName) const;
    bool isA(const TypeInfo& other) const;
    bool isA(std::type_index other) const;
    // `ptr` (an instance of this type) seen as an instance of the ancestor `to`; null if `to`
    // is not this type or an ancestor.
    void* upcast(void* ptr, std::type_index to) const;
    // How many ancestors it has.
    int depth() const;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
  public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registers a component type; its fields come from T::Reflect(TypeBuilder<T>&), or from
    // `reflect` when the type cannot carry its own. Base (a registered component type)
    // lends its fields and methods. Registering the same type again returns the first entry.
    template <class T, class Base = void>
    requires std::derived_from<T, Component> TypeInfo& component(std::string name) {
        return component<T, Base>(std::move(name), [](TypeBuilder<T>& t) { reflectOf<T>(t); });
    }
    template <class T, class Base = void, class F>
    requires std::derived_from<T, Component> TypeInfo& component(std::string name, F&& reflect);

    template <class T, class Base = void>
    TypeInfo& record(std::string name) {
        return record<T, Base>(std::move(name), [](TypeBuilder<T>& t) { reflectOf<T>(t); });
    }
    template <class T, class Base = void, class F>
    TypeInfo& record(std::string name, F&& reflect) {
        return add<T, Base>(std::move(name), TypeRole::Record, std::forward<F>(reflect));
    }

    template <class T, class Base = void>
    TypeInfo& asset(std::string name) {
        return asset<T, Base>(std::move(name), [](TypeBuilder<T>& t) { reflectOf<T>(t); });
    }
    template <class T, class Base = void, class F>
    TypeInfo& asset(std::string name, F&& reflect) {
        static_assert(std::derived_from<T, Trackable>, "data assets are reached through handles");
        return add<T, Base>(std::move(name), TypeRole::Asset, std::forward<F>(reflect));
    }

    // Enumerations are written by their value names.
    template <class E>
    requires std::is_enum_v<E>
    void enumeration(std::string name,
                     std::initializer_list<std::pair<std::string_view, E>> values) {
        enumeration<E>(std::move(name), std::span(values.begin(), values.size()));
    }
    // The same from a name table kept beside its enum.
    template <class E>
    requires std::is_enum_v<E>
    void enumeration(std::string name, std::span<const std::pair<std::string_view, E>> values) {
        EnumInfo info{std::move(name), {}};
        for (const auto& [n, v] : values)
            info.values.emplace_back(std::string(n), static_cast<std::int64_t>(v));
        enums_.insert_or_assign(std::type_index(typeid(E)), std::move(info));
    }

    const TypeInfo* find(std::string_view name) const;
    // Attaches a note (see TypeInfo::notes) to a type registered elsewhere, unless it has one
    // of that kind already; false if no type has that name.
    template <class N>
    bool note(std::string_view typeName, N value) {
        for (auto& t : types_)
            if (t->name == typeName) {
                t->notes.try_emplace(std::type_index(typeid(N)),
                                     std::make_shared<const N>(std::move(value)));
                return true;
            }
        return false;
    }
    const TypeInfo* find(std::type_index type) const;
    template <class T>
    const TypeInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    const EnumInfo* findEnum(std::type_index type) const;
    // The registered type of a live component: its own type, or the most derived registered
    // type it is an instance of.
    const TypeInfo* typeOf(const Component& component) const;
    // Every registered type, in registration order.
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

    // Scenes the code opens by name rather than through a reference in content: the content
    // check reports each one that is missing.
    void sceneOpenedByName(std::string name) { scenesByName_.push_back(std::move(name)); }
    const std::vector<std::string>& scenesOpenedByName() const { return scenesByName_; }

    // The name a C++ type goes by in messages.
    std::string nameOf(std::type_index type) const;
    // Names a type that is not registered otherwise (built-in assets), for messages.
    void nameType(std::type_index type, std::string name) { names_[type] = std::move(name); }

  private:
    template <class T>
    static void reflectOf(TypeBuilder<T>& t) {
        if constexpr (requires { T::Reflect(t); }) T::Reflect(t);
    }
    template <class T, class Base, class F>
    TypeInfo& add(std::string name, TypeRole role, F&& reflect);
    // Returns the existing entry for a repeated registration, or null for a new one.
    TypeInfo* existing(const std::string& name, std::type_index type, TypeRole role);
    TypeInfo& insert(std::unique_ptr<TypeInfo> info);
    const TypeInfo* baseFor(std::type_index base, const std::string& derived) const;

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::vector<std::string> scenesByName_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
    std::unordered_map<std::type_index, std::string> names_;
};

// Reads the members of a JSON object into the fields of an instance. Keys in `reserved` are
// skipped (the caller handles them); any other unknown key is a problem.
void readFields(const TypeInfo& type, void* instance, const Json& j, const JsonPointer& at,
                ReadContext& ctx, std::span<const std::string_view> reserved = {});
// Reads one field's value.
void readField(const FieldInfo& field, void* instance, const Json& value, const JsonPointer& at,
               ReadContext& ctx);
// Every field of an instance as a JSON object, in declaration order.
Json writeFields(const TypeInfo& type, const void* instance, const WriteContext& ctx);
// A component as written in a scene file: {"type": ..., "enabled": ..., fields...}. Null if
// its type is not registered.
Json writeComponent(const Component& component, const WriteContext& ctx);
// The absolute path of an object in its scene: "/Root/Child".
std::string scenePathOf(const GameObject& object);

// A spot inside an instance reached by a field path.
struct FieldValue {
    const ValueType* type = nullptr;
    void* ptr = nullptr;

    GameObject* object() const { return type ? type->object(ptr) : nullptr; }
    Component* component() const { return type ? type->component(ptr) : nullptr; }
    Json toJson(const WriteContext& ctx) const { return type->write(ptr, ctx); }
    // Reads a new value (problems go to ctx; references need ctx.refs).
    void assign(const Json& j, ReadContext& ctx) const { type->read(ptr, j, JsonPointer{}, ctx); }
};

// Follows a field path such as "thisRoom.thisObj", "LIST_X[2]", "grid[1][0].iValue" from an
// instance. A step through a component or data-asset reference continues in the fields of
// its target. On failure returns nothing and says why in `error`.
std::optional<FieldValue> lookupField(const TypeRegistry& registry, Reflected root,
                                      std::string_view path, std::string* error = nullptr);
// The same, from a live component (its registered dynamic type).
std::optional<FieldValue> lookupField(const TypeRegistry& registry, Component& component,
                                      std::string_view path, std::string* error = nullptr);

}  // namespace engine
