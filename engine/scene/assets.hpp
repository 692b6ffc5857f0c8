#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/media_decode.hpp"
#include "engine/scene/problems.hpp"
#include "engine/scene/reflect.hpp"

namespace engine {

// A picture. World size is pixels / pixelsPerUnit; the pivot is the point of the picture
// (0..1 from the lower left) that sits on the object's position. One read from a file knows
// its size from the file's header and is decoded when its pixels are first asked for: most
// pictures of the house are never drawn in a run, and a run without a window draws none.
// It keeps the file's bytes, so its decoded pixels can go once a texture holds them (a room's
// background is 16 MB decoded) and come back if asked for again. Main thread only.
struct Sprite final : Trackable {
    std::string path;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};

    Vec2 size() const {
        return {static_cast<float>(width) / pixelsPerUnit,
                static_cast<float>(height) / pixelsPerUnit};
    }

    // 8-bit RGBA, rows from the top of the picture down, valid until releasePixels(). Empty
    // if the picture does not decode; that is logged once, and the sprite draws as nothing.
    std::span<const std::uint8_t> pixels() const;
    // Decodes now if not yet done (the validator does, to find a picture that does not):
    // false and the reason if it does not decode.
    bool decode(std::string* why = nullptr) const;
    // Whether the pixels are at hand (or decoding failed): nothing is left to decode.
    bool decoded() const {
        return !prefetching_.valid() &&
               (!pixels_.empty() || !error_.empty() || encoded_ == nullptr || encoded_->empty());
    }
    // Drops the decoded pixels of a picture read from a file; pixels() decodes the kept bytes
    // again. A picture made in code has nothing to decode from and keeps its pixels.
    void releasePixels() const;
    // Starts decoding on another thread unless the pixels are at hand or on their way or in
    // a texture, so that a picture about to be shown (the room behind a door) does not stop
    // the frame that first draws it; pixels() and decode() wait for it.
    void prefetch() const;
    // A renderer keeps the picture in a texture now: its decoded pixels go as with
    // releasePixels(), and prefetch() leaves it alone until the texture is gone.
    void movedToTexture() const;
    void textureGone() const { inTexture_ = false; }
    // Whether decoding ahead was started and its pixels are not yet taken.
    bool prefetching() const { return prefetching_.valid(); }

    // A picture made in code: `width` × `height` RGBA pixels.
    void setPixels(int width, int height, PixelBuffer rgba);
    // A picture file's bytes, decoded when first drawn; false (and why) if its header is not
    // that of a PNG or JPEG picture.
    bool setEncoded(std::vector<std::uint8_t> bytes, std::string& why);

  private:
    struct Decoded {
        PixelBuffer pixels;
        int width = 0;
        int height = 0;
        std::string error;
    };
    static Decoded decodeBytes(std::span<const std::uint8_t> bytes);
    // Takes what decodeBytes gave (here or on the prefetching thread).
    void take(Decoded decoded) const;
    void finishPrefetch() const;

    mutable PixelBuffer pixels_;
    // Shared with a prefetching thread, which only reads it.
    mutable std::shared_ptr<const std::vector<std::uint8_t>> encoded_;
    mutable std::future<Decoded> prefetching_;
    mutable bool inTexture_ = false;
    mutable std::string error_;  // why the picture did not decode
};

// A sound file: its length is known at load; the bytes are read when a backend plays it.
struct AudioClip final : Trackable {
    std::string path;
    std::filesystem::path file;
    float length = 0.0f;  // seconds
    int channels = 0;
    int frequency = 0;  // samples per second

    // The whole file; empty if it can no longer be read.
    std::vector<std::uint8_t> bytes() const;

    // False while the clip waits for its file: one asked for before it had downloaded (in the
    // browser the music comes after the menu) is silent and 0 s long until then, and reads
    // its length here the first time the file is there.
    bool arrived();

  private:
    friend class Assets;
    bool waiting_ = false;
};

struct TextAsset final : Trackable {
    std::string path;
    std::string text;  // UTF-8, without a byte-order mark
};

struct Font final : Trackable {
    std::string path;
    std::filesystem::path file;
};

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
