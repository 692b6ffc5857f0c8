// The SDL renderer's textures: made from pictures as they are first drawn, scaled copies of
// pictures SDL would scale whole each time, and what is given back when.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "engine/scene/assets.hpp"
#include "engine/sdl/pixel_format.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

namespace {

// RGBA bytes to ARGB8888 words (in memory B, G, R, A on every machine SDL runs on here).
void rgbaToArgb(const std::uint8_t* from, std::uint8_t* to, int count) {
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    for (int i = 0; i < count; ++i, from += 4, to += 4) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = from[3];
    }
}

long long textureBytes(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return 0;
    return 4LL * w * h;
}

}  // namespace

long long SdlRenderer::defaultLargeTextureBudget(long long systemBytes) {
#ifdef __EMSCRIPTEN__
    (void)systemBytes;
    return 32LL << 20;
#else
    return std::clamp(systemBytes / 64, 32LL << 20, 128LL << 20);
#endif
}

SdlRenderer::TextureUse SdlRenderer::textureUse() const {
    TextureUse use;
    for (const auto& [sprite, t] : sprites_) {
        if (t.texture == nullptr) continue;
        ++use.pictures;
        use.pictureBytes += textureBytes(t.texture);
    }
    for (const ScaledCopy& c : scaled_) {
        if (c.scaled == nullptr) continue;
        ++use.scaledCopies;
        use.scaledBytes += textureBytes(c.scaled);
    }
    for (const auto& [text, entry] : texts_) {
        if (entry.texture == nullptr) continue;
        ++use.texts;
        use.textBytes += textureBytes(entry.texture);
    }
    return use;
}

SDL_Texture* SdlRenderer::spriteTexture(const Handle<Sprite>& sprite) {
    if (auto it = sprites_.find(sprite); it != sprites_.end()) {
        it->second.lastUsed = calls_;
        return it->second.texture;
    }
    Sprite* s = sprite.get();
    // Still downloading: nothing to draw yet, and nothing to remember.
    if (s != nullptr && !s->arrived()) return nullptr;
    SDL_Texture* texture = nullptr;
    const std::span<const std::uint8_t> pixels =
        s != nullptr ? s->pixels() : std::span<const std::uint8_t>();
    if (s != nullptr && s->width > 0 && s->height > 0 &&
        pixels.size() >= static_cast<std::size_t>(s->width) * s->height * 4) {
        // An opaque picture can be copied rather than blended when drawn untinted (a room's
        // backdrop: a third of a frame in software), and is kept in the target's own format
        // so that the copy converts nothing.
        bool opaque = keepsPixels_;
        for (std::size_t i = 3; opaque && i < pixels.size(); i += 4) opaque = pixels[i] == 255;
        const Uint32 format = uploadsRgba_ ? static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32)
                              : opaque     ? targetFormat_
                                           : kTextureFormat;
        // The software renderer's texture is a surface it lends for writing: the pixels are
        // turned into its order straight into it (SDL's own conversion took 14 ms and more
        // for a room's backdrop, with a copy between).
        const int access =
            keepsPixels_ && !uploadsRgba_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
        texture = SDL_CreateTexture(renderer_, format, access, s->width, s->height);
        void* lent = nullptr;
        int pitch = 0;
        // ARGB and XRGB words have the same bytes (the X byte is ignored).
        const bool argbBytes =
            format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
        if (texture != nullptr && uploadsRgba_) {
            SDL_UpdateTexture(texture, nullptr, pixels.data(), s->width * 4);
        } else if (texture != nullptr && access == SDL_TEXTUREACCESS_STREAMING &&
                   SDL_LockTexture(texture, nullptr, &lent, &pitch) == 0) {
            if (argbBytes) {
                for (int y = 0; y < s->height; ++y)
                    rgbaToArgb(
                        pixels.data() + static_cast<std::size_t>(y) * s->width * 4,
                        static_cast<std::uint8_t*>(lent) + static_cast<std::size_t>(y) * pitch,
                        s->width);
            } else {
                SDL_ConvertPixels(s->width, s->height, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                  s->width * 4, format, lent, pitch);
            }
            SDL_UnlockTexture(texture);
        } else if (texture != nullptr) {
            std::vector<std::uint8_t> native(pixels.size());
            rgbaToArgb(pixels.data(), native.data(), s->width * s->height);
            SDL_UpdateTexture(texture, nullptr, native.data(), s->width * 4);
        }
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            if (opaque) opaque_.insert(texture);
            // The texture holds them now; a visited room costs its texture, not a copy too.
            s->movedToTexture();
        } else {
            spdlog::error("sprite {} cannot be drawn: {}", s->path, SDL_GetError());
        }
    }
    // A sprite that failed is remembered as null so it is not retried every frame.
    sprites_[sprite] = {texture, calls_};
    return texture;
}

void SdlRenderer::sweepCaches() {
    // Every few frames: textures of sprites and texts that are gone.
    if (frame_ % 60 != 0) return;
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (!it->first) {
            destroyTexture(it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->first || it->second.lastFrame < frame_ - 60) {
            destroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    // Copies at a size no longer drawn (the window was resized, a close-up closed).
    std::erase_if(scaled_, [&](const ScaledCopy& c) {
        if (c.lastFrame >= frame_ - 60) return false;
        if (c.scaled != nullptr) SDL_DestroyTexture(c.scaled);
        return true;
    });
}

void SdlRenderer::evictUnused() {
    // Whatever is on screen is drawn at least every kMaxIdleFrames calls, idle or not.
    static_assert(kOffScreenCalls > 2 * kMaxIdleFrames);
    struct OffScreen {
        Handle<Sprite> sprite;
        SDL_Texture* texture;
        long long bytes;
        int lastUsed;
    };
    std::vector<OffScreen> off;
    long long held = 0;
    for (const auto& [sprite, t] : sprites_) {
        if (t.texture == nullptr || calls_ - t.lastUsed <= kOffScreenCalls) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
        if (static_cast<long long>(w) * h < kLargePixels) continue;
        off.push_back({sprite, t.texture, 4LL * w * h, t.lastUsed});
        held += off.back().bytes;
    }
    // The longest unseen go first.
    std::sort(off.begin(), off.end(),
              [](const OffScreen& a, const OffScreen& b) { return a.lastUsed < b.lastUsed; });
    for (const OffScreen& o : off) {
        if (held <= largeTextureBudget_) break;
        destroyTexture(o.texture);
        if (const Sprite* picture = o.sprite.get()) picture->textureGone();
        sprites_.erase(o.sprite);
        held -= o.bytes;
    }
}

void SdlRenderer::destroyTexture(SDL_Texture* texture) {
    if (texture == nullptr) return;
    // A later texture may get the same address: nothing known of this one may outlive it.
    opaque_.erase(texture);
    std::erase_if(scaled_, [&](const ScaledCopy& c) {
        if (c.source != texture) return false;
        if (c.scaled != nullptr) SDL_DestroyTexture(c.scaled);
        return true;
    });
    SDL_DestroyTexture(texture);
}

SDL_Texture* SdlRenderer::scaledCopy(SDL_Texture* texture, const SDL_Rect& src,
                                     const SDL_FRect& dst, int flip) {
    if (!keepsPixels_) return nullptr;
    // The size SDL's software renderer gives the picture: truncated.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0 || (w == src.w && h == src.h && flip == SDL_FLIP_NONE)) return nullptr;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return nullptr;
    // A copy far larger than the target (a close zoom) would cost more memory than it saves
    // time.
    if (static_cast<long long>(w) * h > 4LL * outW * outH) return nullptr;

    auto it = std::find_if(scaled_.begin(), scaled_.end(), [&](const ScaledCopy& c) {
        return c.source == texture && c.w == w && c.h == h && c.flip == flip && c.src.x == src.x &&
               c.src.y == src.y && c.src.w == src.w && c.src.h == src.h;
    });
    if (it == scaled_.end()) {
        // The first frame at this size is drawn as usual: a size seen once (a zoom on its
        // way) is not worth a copy.
        scaled_.push_back({texture, src, w, h, flip, nullptr, frame_});
        return nullptr;
    }
    if (it->scaled == nullptr && it->lastFrame < frame_) {
        // In the picture's own format: an opaque one stays a plain copy.
        Uint32 format = kTextureFormat;
        SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
        SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        if (copy != nullptr && SDL_SetRenderTarget(renderer_, copy) == 0) {
            // As SDL scales for itself: the picture's own pixels, alpha and all, unblended.
            // (Every draw sets the blend mode it needs, so none is put back here.)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            const SDL_Rect whole{0, 0, w, h};
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopy(renderer_, texture, &src, &whole);
            else
                SDL_RenderCopyEx(renderer_, texture, &src, &whole, 0.0, nullptr,
                                 static_cast<SDL_RendererFlip>(flip));
            SDL_SetRenderTarget(renderer_, target);
            it->scaled = copy;
        } else {
            // Drawn as usual; the entry stays without a copy, so this is not tried again.
            if (copy != nullptr) SDL_DestroyTexture(copy);
            spdlog::warn("no scaled copy of a {}x{} picture: {}", w, h, SDL_GetError());
            it->lastFrame = frame_;
            return nullptr;
        }
    }
    it->lastFrame = frame_;
    return it->scaled;
}

}  // namespace engine
