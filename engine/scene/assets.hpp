#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/problems.hpp"
#include "engine/scene/reflect_types.hpp"

namespace engine {

// The content folder: $OLDHOUSE_CONTENT_DIR if set, else share/oldhouse beside the folder of
// the executable (installed or in the build tree), else the one the build was made for.
std::filesystem::path contentDir();

// Every asset by its path relative to the content folder, loaded once and shared. Sprites
// (.png, .jpg), audio clips (.wav, .ogg), text assets (any other file read as text), fonts
// (.ttf, .otf) and data assets (JSON files {"type": "<registered asset type>", fields...}).
// Handles to an asset read none once it is unloaded. Main thread only.
class Assets final : public AssetSource {
  public:
    explicit Assets(const TypeRegistry& registry, std::filesystem::path root = contentDir());
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;
    ~Assets() override;

    const std::filesystem::path& root() const { return root_; }
    const TypeRegistry& registry() const { return registry_; }

    // None (with the reasons in `problems`) if the asset cannot be loaded as a T.
    template <class T>
    Handle<T> load(std::string_view path, Problems& problems) {
        ReadContext ctx(registry_, problems, std::string(path), nullptr, this);
        const std::shared_ptr<void> p = loadAsset(typeid(T), std::string(path), ctx, JsonPointer{});
        return Handle<T>(static_cast<T*>(p.get()));
    }
    // The same; problems go to the log.
    template <class T>
    Handle<T> load(std::string_view path) {
        Problems problems;
        Handle<T> h = load<T>(path, problems);
        logProblems(problems);
        return h;
    }
    // A data asset of whatever registered type its file names (the validator).
    Handle<Trackable> loadData(std::string_view path, Problems& problems);
    // Puts an asset made in code under a path, replacing any asset there.
    template <class T>
    requires std::derived_from<T, Trackable> Handle<T> add(std::string path,
                                                           std::shared_ptr<T> asset) {
        T* raw = asset.get();
        store(path, typeid(T), registry_.find(typeid(T)), std::shared_ptr<void>(asset, raw), raw);
        return Handle<T>(raw);
    }

    bool isLoaded(std::string_view path) const;
    // Drops the asset: handles to it read none from now on. Loading it again reads the file.
    void unload(std::string_view path);
    void clear();
    std::size_t size() const;

    std::shared_ptr<void> loadAsset(std::type_index type, const std::string& path, ReadContext& ctx,
                                    const JsonPointer& at) override;
    std::string pathOf(const Trackable* asset) const override;

    // "art/x.png" as a path below the root; empty (and a reason) if it leaves the content
    // folder, is absolute or empty.
    static std::string normalize(std::string_view path, std::string* why = nullptr);

  private:
    struct Entry {
        std::type_index type = typeid(void);  // the stored object's own type
        const TypeInfo* info = nullptr;       // data assets
        std::shared_ptr<void> object;         // points at `type`
        Trackable* trackable = nullptr;
        bool failed = false;
        bool missing = false;  // failed because there is no such file
    };

    void store(const std::string& path, std::type_index type, const TypeInfo* info,
               std::shared_ptr<void> object, Trackable* trackable);
    // The stored object as a `want`, or empty.
    std::shared_ptr<void> view(const Entry& e, std::type_index want) const;
    std::string kindName(std::type_index type) const;
    bool loadFile(const std::string& path, std::type_index want, Problems& problems);
    bool loadDataFile(const std::string& path, std::type_index want, Problems& problems);
    static void logProblems(const Problems& problems);

    const TypeRegistry& registry_;
    std::filesystem::path root_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<const Trackable*, std::string> paths_;
};

}  // namespace engine
