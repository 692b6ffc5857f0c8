#pragma once

#include <SDL.h>

#include <SDL_ttf.h>
#include <cstdint>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/sdl/pixel_format.hpp"

namespace engine {

struct TtfApi;

class World;
class Camera;
class SpriteRenderer;
class LineRenderer;
class Image;
class Text;
struct Sprite;
struct DrawItem;

// Draws a world through an SDL_Renderer: every camera from the back, each clearing first if
// it clears and drawing its render list (sprites, lines, the canvases drawn with it), then the
// overlay canvases. Textures of sprites are made as they are first drawn and kept while on
// screen, large ones off screen up to a budget (sdl_textures.cpp); those of texts while they
// are drawn and unchanged.
class SdlRenderer {
  public:
    // `targetFormat`: the pixel format of what a software renderer draws on, where SDL cannot
    // tell it (a surface); a window's is asked of the window.
    explicit SdlRenderer(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the frame, unless it would look exactly like the last one drawn (nothing moved
    // or changed): then the target keeps the last frame's pixels and nothing is drawn. At
    // least every kMaxIdleFrames frames (two seconds at 60 a second) it draws anyway, should
    // something change that the summary does not see.
    void draw(World& world);
    // The next draw draws whatever it finds (the window was uncovered or resized, a
    // screenshot wants fresh pixels).
    void forceRedraw() { forceRedraw_ = true; }
    // Whether the last draw drew (and so whether a window has a frame to present).
    bool drewLastFrame() const { return drewLastFrame_; }
    static constexpr int kMaxIdleFrames = 120;
    // Where in the drawable the game goes (the rest stays black); empty: all of it.
    void setGameArea(SDL_Rect area) {
        if (area.x != area_.x || area.y != area_.y || area.w != area_.w || area.h != area_.h)
            forceRedraw_ = true;
        area_ = area;
    }
    // What was drawn, as a new RGBA surface the caller frees; null on failure.
    SDL_Surface* readPixels() const;
    // Frees every texture and font (a new world brings new assets).
    void clearCaches();

    SDL_Renderer* sdl() const { return renderer_; }
    // The surface a software renderer without a window draws on, so that opaque pictures can
    // be copied onto it directly.
    void setTargetSurface(SDL_Surface* surface) { targetSurface_ = surface; }

    // How a text lands in its box when drawn: at what size, and whether it holds there (every
    // line inside the box, no word wider than it). Nothing when it cannot be drawn at all.
    struct TextFit {
        bool fits = false;
        int pixelSize = 0;
        int w = 0;
        int h = 0;
        int boxHeight = 0;  // pixels, as h
    };
    std::optional<TextFit> fitText(const Text& text);

    // What the last frame drew.
    struct Stats {
        int cameras = 0;
        int sprites = 0;
        int lines = 0;
        int images = 0;
        int texts = 0;
        // Pictures drawn from a copy scaled in an earlier frame.
        int prescaled = 0;
        // Opaque pictures copied rather than blended.
        int copied = 0;
        // Fills left out because an opaque picture drawn next covers them.
        int fillsSkipped = 0;
    };
    const Stats& stats() const { return stats_; }
    // What the last drawn frame redrew, in game-area pixels: the whole screen, or on a
    // target that keeps its pixels, just the part around what changed.
    SDL_Rect lastRedrawArea() const { return redrawArea_; }

    // Whether a picture has its texture now.
    bool holdsTexture(const Handle<Sprite>& sprite) const {
        const auto it = sprites_.find(sprite);
        return it != sprites_.end() && it->second.texture != nullptr;
    }
    // The bytes that large pictures off screen may keep in textures (a room's backdrop is
    // 16 MB). Textures take the device's own memory, so the default follows it: a sixty-fourth
    // of the machine's memory, between 32 MB (two rooms) and 128 MB (eight); 32 MB in the
    // browser, whose memory grows and is never given back.
    void setLargeTextureBudget(long long bytes) { largeTextureBudget_ = bytes; }
    long long largeTextureBudget() const { return largeTextureBudget_; }
    static long long defaultLargeTextureBudget(long long systemBytes);

    // What the textures hold now, for watching memory in long play.
    struct TextureUse {
        int pictures = 0;
        long long pictureBytes = 0;
        int scaledCopies = 0;
        long long scaledBytes = 0;
        int texts = 0;
        long long textBytes = 0;
        long long bytes() const { return pictureBytes + scaledBytes + textBytes; }
    };
    TextureUse textureUse() const;

    // The font texts without one of their own use.
    static std::filesystem::path defaultFontFile();

  private:
    std::uint64_t lastSignature_ = 0;
    bool forceRedraw_ = true;
    bool drewLastFrame_ = false;
    int idleFrames_ = 0;

    SDL_Rect area_{0, 0, 0, 0};
    // The colour of the fill waiting to be drawn over `fillArea_` (game-area pixels).
    bool fillPending_ = false;
    SDL_Color pendingFill_{0, 0, 0, 255};
    SDL_Rect fillArea_{0, 0, 0, 0};

    // The last drawn frame, for redrawing only what changed: its layout, and per item (in
    // drawing order) its signature and the screen pixels it covers.
    bool keepsPixels_ = false;
    std::uint64_t lastLayout_ = 0;
    std::vector<std::uint64_t> lastItems_;
    std::vector<SDL_Rect> lastRects_;
    SDL_Rect redrawArea_{0, 0, 0, 0};

    struct TextEntry {
        Handle<Text> text;
        std::string content;
        std::string fontFile;
        int pixelSize = 0;
        int wrap = 0;
        int alignment = 0;
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        int lastFrame = 0;
        bool failed = false;
    };

    void drawSprite(const SpriteRenderer& r, const Camera& camera);
    void drawLine(const LineRenderer& r, const Camera& camera);
    void drawImage(const Image& image);
    void drawText(Text& text);
    // Where a text's block lands, with its texture made if need be; false: nothing to draw.
    bool textQuad(Text& text, SDL_Texture*& texture, SDL_FPoint (&screen)[4]);
    // The text's block drawn as large as its box allows (see textQuad); the caller frees it.
    SDL_Surface* renderFitted(const Text& text, TextFit& fit);
    // The pixels an item may touch, padded for filtering and clipped to the screen.
    SDL_Rect itemBounds(const DrawItem& item, const Camera* camera);
    void drawItem(const DrawItem& item, const Camera* camera);

    // A textured quad: corners lower-left, lower-right, upper-right, upper-left in renderer
    // coordinates, with their texture coordinates.
    void drawQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
                  SDL_Color color);
    SDL_Texture* spriteTexture(const Handle<Sprite>& sprite);
    // The software renderer scales a picture into a new surface each time it is drawn scaled
    // or flipped (a room's backdrop and props, the interface's buttons), and blends from that.
    // Such a picture is scaled once, the second frame it is drawn at one size, into a copy
    // with the very pixels SDL's would have, and blitted from there. Null: draw it as usual.
    SDL_Texture* scaledCopy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                            int flip);
    // Fills wait until something else is drawn: an opaque picture copied over all they
    // would cover (a room's backdrop) makes them needless.
    void flushFill();
    // An opaque picture at its size, copied onto the target's pixels with memcpy (SDL's copy
    // takes twice as long where the rows do not line up with 16 bytes); false: not done.
    bool copyRows(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
    // Whether an opaque copy of w × h pixels placed at `dst` covers the pending fill.
    bool coversFill(const SDL_FRect& dst, int w, int h) const;
    // Destroys a texture and the scaled copies made of it.
    void destroyTexture(SDL_Texture* texture);
    bool startText();
    TTF_Font* font(const std::string& file, int pixelSize);
    SDL_FPoint toSdl(Vec2 screen) const {
        return {screen.x, static_cast<float>(screenH_) - screen.y};
    }
    void sweepCaches();

    SDL_Renderer* renderer_;
    // Pictures go up as they are decoded, with no conversion (a GPU renderer takes RGBA).
    bool uploadsRgba_ = false;
    // The software renderer's target: opaque pictures are kept in its format, so that drawing
    // one is a plain copy of rows.
    Uint32 targetFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    SDL_Surface* targetSurface_ = nullptr;
    // Where the frame is clipped now, in game-area pixels.
    SDL_Rect clip_{0, 0, 0, 0};
    // Set by the first text drawn; null until then, or when text cannot be drawn.
    const TtfApi* ttf_ = nullptr;
    bool ttfFailed_ = false;
    int screenW_ = 0;
    int screenH_ = 0;
    int frame_ = 0;
    Stats stats_;
    struct SpriteTexture {
        SDL_Texture* texture = nullptr;  // null: the sprite could not be drawn
        int lastUsed = 0;                // in calls of draw()
    };
    std::unordered_map<Handle<Sprite>, SpriteTexture> sprites_;
    // Large pictures off screen (a room left behind holds 16 MB) keep their textures up to a
    // budget, the longest unseen given back first; the sprite keeps its file's bytes, so
    // coming back decodes it again.
    static constexpr long long kLargePixels = 1LL << 20;
    static constexpr int kOffScreenCalls = 300;
    long long largeTextureBudget_;
    int calls_ = 0;
    void evictUnused();
    struct ScaledCopy {
        SDL_Texture* source = nullptr;
        SDL_Rect src{};
        int w = 0;
        int h = 0;
        int flip = 0;
        SDL_Texture* scaled = nullptr;
        int lastFrame = 0;
    };
    std::vector<ScaledCopy> scaled_;
    // Textures of pictures without a transparent pixel (software renderer only).
    std::unordered_set<SDL_Texture*> opaque_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::unordered_map<Handle<Text>, TextEntry> texts_;
    std::vector<std::string> badFonts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Writes a surface as a PNG file; an empty string on success.
std::string savePng(SDL_Surface* surface, const std::filesystem::path& file);

// Draws without a window or display (offscreen_renderer.cpp): SDL's software renderer onto a
// surface the size of the world's screen. The headless driver's screenshots, the pixel tests and
// the benchmark use it.
class OffscreenRenderer {
  public:
    // `format`: the surface's pixel format (a window's is usually XRGB).
    explicit OffscreenRenderer(Uint32 format = kTextureFormat) : format_(format) {}
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the world; the surface holds the frame until the next call. Null on failure.
    SDL_Surface* render(World& world);
    std::string screenshot(World& world, const std::filesystem::path& file);
    // Drops the textures of a world that is going away.
    void clearCaches();
    SdlRenderer* renderer() { return drawer_.get(); }

  private:
    bool ensure(int w, int h);

    Uint32 format_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

// The RGBA colour of one pixel of a surface, (0, 0) at the top left.
SDL_Color pixelAt(SDL_Surface* surface, int x, int y);

}  // namespace engine
