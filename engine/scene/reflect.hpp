#pragma once

// Reflection: every component, plain record and data-asset type declares its fields once, by
// name; the scene loader, the validator, the headless driver and the authoring tools all read
// and write them through this registry.
//
//   class Lamp : public engine::ComponentT<Lamp> {
//   public:
//       static void Reflect(engine::TypeBuilder<Lamp>& t) {
//           t.field("fSpeed", &Lamp::fSpeed)
//            .field("objTarget", &Lamp::objTarget)
//            .method("TurnOn", &Lamp::TurnOn);
//       }
//       float fSpeed = 1;
//       engine::Handle<engine::GameObject> objTarget;
//       void TurnOn();
//   };
//   registry.component<Lamp>("Lamp");
//   registry.component<BigLamp, Lamp>("BigLamp");     // inherits Lamp's fields and methods
//   registry.record<Settings>("Settings", [](auto& t) { t.field("iCount", &Settings::iCount); });
//   registry.asset<HintData>("HintData");
//   registry.enumeration<Kind>("KIND", {{"finding_item", Kind::finding_item}, ...});
//
// Component constructors only set defaults: the loader makes scratch instances to check a
// scene before building it. Set-up belongs in Awake.

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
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
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/json_file.hpp"
#include "engine/scene/method_binding.hpp"
#include "engine/scene/problems.hpp"

namespace engine {

// The longest name a content file may use for an object, a type, a field or a method: ten
// times the longest the game has. Longer names are errors, and are not compared with the
// known ones.
inline constexpr std::size_t kMaxNameLength = 256;

class TypeRegistry;
struct TypeInfo;
class ReadContext;
class ValueType;
class Scene;

template <class T>
const ValueType& valueType();

// ---------------------------------------------------------------------------------------------
// Reading: where problems go, where scene references and asset paths are handed over.

// A Handle<T> field waiting for the component its path names.
struct ComponentSlot {
    void* handle = nullptr;  // the Handle<T>
    std::type_index type = typeid(void);
    bool (*accepts)(Component&) = nullptr;
    void (*assign)(void* handle, Component* target) = nullptr;
};

// Receives the references found while reading fields; the scene loader resolves them once
// the whole object tree exists. Without one (data assets), scene references are errors.
class ReferenceSink {
  public:
    virtual ~ReferenceSink() = default;
    virtual void objectRef(std::string path, Handle<GameObject>* slot, const JsonPointer& at) = 0;
    virtual void componentRef(std::string path, ComponentSlot slot, const JsonPointer& at) = 0;
    virtual void bindingRef(MethodBinding* slot, const JsonPointer& at) = 0;
};

// Loads the asset a field names (the asset cache). `type` is the C++ type of the reference;
// the result points at an object of that type, or is empty (with problems reported).
class AssetSource {
  public:
    virtual ~AssetSource() = default;
    virtual std::shared_ptr<void> loadAsset(std::type_index type, const std::string& path,
                                            ReadContext& ctx, const JsonPointer& at) = 0;
    // The path a loaded asset came from; empty if it was not loaded here.
    virtual std::string pathOf(const Trackable* asset) const = 0;
};

class ReadContext {
  public:
    ReadContext(const TypeRegistry& registry, Problems& problems, std::string file,
                ReferenceSink* refs = nullptr, AssetSource* assets = nullptr)
        : registry(registry),
          problems(problems),
          file(std::move(file)),
          refs(refs),
          assets(assets) {}

    void error(const JsonPointer& at, std::string message) {
        problems.add(file, at.to_string(), std::move(message));
    }

    const TypeRegistry& registry;
    Problems& problems;
    std::string file;  // the file being read, for messages
    ReferenceSink* refs;
    AssetSource* assets;
    // The whole document of `file`, when known: texts the player reads take their ids from it.
    const Json* root = nullptr;
};

// Writing: asset references are written by path when the cache that loaded them is given.
struct WriteContext {
    const TypeRegistry& registry;
    const AssetSource* assets = nullptr;
};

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

// ---------------------------------------------------------------------------------------------
// Implementation of the value types.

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

// ---------------------------------------------------------------------------------------------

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
