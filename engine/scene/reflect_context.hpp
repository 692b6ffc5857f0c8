#pragma once

// Reflection, reading and writing: where problems go, where scene references and asset paths
// are handed over. See reflect.hpp.

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/handle.hpp"
#include "engine/scene/json_file.hpp"
#include "engine/scene/problems.hpp"

namespace engine {

// The longest name a content file may use for an object, a type, a field or a method: ten
// times the longest the game has. Longer names are errors, and are not compared with the
// known ones.
inline constexpr std::size_t kMaxNameLength = 256;

class TypeRegistry;
struct TypeInfo;
class ValueType;
class Scene;
class Component;
class GameObject;
class MethodBinding;
class ReadContext;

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

}  // namespace engine
