#pragma once

// The assets that components hold by handle: pictures, sounds, texts and fonts. The cache that
// loads them by path is in assets.hpp.

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/media_decode.hpp"

namespace engine {

// A picture. World size is pixels / pixelsPerUnit; the pivot is the point of the picture
// (0..1 from the lower left) that sits on the object's position. One read from a file knows
// its size from the file's header and is decoded when its pixels are first asked for: most
// pictures of the house are never drawn in a run, and a run without a window draws none.
// It keeps the file's bytes, so its decoded pixels can go once a texture holds them (a room's
// background is 16 MB decoded) and come back if asked for again. Main thread only.
// One asked for before its file had downloaded (in the browser the hint pictures come with
// the house) is 0x0 and draws as nothing until arrived() finds the file there.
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

    // False while the sprite waits for its file; the first call that finds it there reads
    // its size. Whatever draws or lays out a sprite asks, so nothing keeps the 0x0.
    bool arrived();
    bool waiting() const { return !waitingFor_.empty(); }

  private:
    friend class Assets;
    std::filesystem::path waitingFor_;  // the file, while it has not downloaded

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

}  // namespace engine
