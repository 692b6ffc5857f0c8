#include "engine/sdl/sdl_renderer.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/camera.hpp"
#include "engine/core/world.hpp"
#include "engine/media/render_list.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/assets.hpp"
#include "engine/sdl/frame_signature.hpp"
#include "engine/sdl/pixel_format.hpp"
#include "engine/sdl/sdl_libraries.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

namespace {

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdlColor(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Big enough for any title on a 4K screen, small enough that a typo cannot eat the memory.
constexpr int kMaxFontPixels = 512;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Uint32 targetFormat)
    : renderer_(renderer),
      targetFormat_(targetFormat),
      largeTextureBudget_(
          defaultLargeTextureBudget(static_cast<long long>(SDL_GetSystemRAM()) << 20)) {
    // The software renderer blends ARGB fastest, which is worth a conversion once per picture.
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    // Its surface keeps the last frame's pixels, so a frame may redraw only what changed.
    keepsPixels_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (known && (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            uploadsRgba_ = uploadsRgba_ || info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32;
    // A software renderer on a window draws on the window's own surface. (Asked only then:
    // a window surface would get in an accelerated renderer's way.)
    if (keepsPixels_ && targetFormat_ == SDL_PIXELFORMAT_UNKNOWN)
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
            if (SDL_Surface* surface = SDL_GetWindowSurface(window))
                targetFormat_ = surface->format->format;
    if (targetFormat_ == SDL_PIXELFORMAT_UNKNOWN) targetFormat_ = kTextureFormat;
}

SdlRenderer::~SdlRenderer() {
    clearCaches();
    if (ttf_ != nullptr) ttf_->Quit();
}

std::filesystem::path SdlRenderer::defaultFontFile() {
    return contentDir() / "fonts" / "DejaVuSans.ttf";
}

void SdlRenderer::clearCaches() {
    forceRedraw_ = true;
    for (auto& [sprite, entry] : sprites_) {
        destroyTexture(entry.texture);
        if (const Sprite* picture = sprite.get()) picture->textureGone();
    }
    sprites_.clear();
    for (auto& [text, entry] : texts_) destroyTexture(entry.texture);
    texts_.clear();
    for (const ScaledCopy& c : scaled_)
        if (c.scaled != nullptr) SDL_DestroyTexture(c.scaled);
    scaled_.clear();
    for (auto& [key, f] : fonts_) ttf_->CloseFont(f);
    fonts_.clear();
    badFonts_.clear();
}

void SdlRenderer::draw(World& world) {
    if (++calls_ % 60 == 0) evictUnused();
    RenderFrame frame = BuildRenderFrame(world);
    const int screenW = world.screen().width(), screenH = world.screen().height();
    const FrameSummary summary = SummarizeFrame(frame, screenW, screenH);
    if (!forceRedraw_ && summary.signature == lastSignature_ && idleFrames_ < kMaxIdleFrames) {
        ++idleFrames_;
        drewLastFrame_ = false;
        return;
    }
    // Only a target that keeps its pixels between frames (the software renderer's surface)
    // can redraw part of a frame; a swapped back buffer holds nothing to build on.
    bool partial = keepsPixels_ && !forceRedraw_ && summary.signature != lastSignature_ &&
                   summary.layout == lastLayout_ && summary.items.size() == lastItems_.size();
    forceRedraw_ = false;
    lastSignature_ = summary.signature;
    lastLayout_ = summary.layout;
    idleFrames_ = 0;
    drewLastFrame_ = true;
    ++frame_;
    screenW_ = screenW;
    screenH_ = screenH;

    std::vector<std::pair<const DrawItem*, const Camera*>> items;
    items.reserve(summary.items.size());
    for (const CameraPass& pass : frame.passes)
        for (const DrawItem& item : pass.items) items.emplace_back(&item, pass.camera);
    for (const DrawItem& item : frame.overlay) items.emplace_back(&item, nullptr);

    // An item that looks the same covers the same pixels as last time; what changed is
    // redrawn where it was and where it is now.
    SDL_Rect dirty{0, 0, 0, 0};
    if (partial) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (summary.items[i].signature == lastItems_[i]) continue;
            const SDL_Rect now = itemBounds(*items[i].first, items[i].second);
            SDL_UnionRect(&dirty, &lastRects_[i], &dirty);
            SDL_UnionRect(&dirty, &now, &dirty);
            lastRects_[i] = now;
        }
        // Past about half the screen, clipping saves little. (One rectangle: two far apart
        // cost more, as a picture reaching past the screen's edge is scaled whole per pass.)
        partial = 2LL * dirty.w * dirty.h <= static_cast<long long>(screenW) * screenH;
    }
    if (!partial) {
        lastRects_.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            lastRects_[i] = itemBounds(*items[i].first, items[i].second);
        dirty = {0, 0, screenW, screenH};
    }
    lastItems_.clear();
    for (const ItemSummary& item : summary.items) lastItems_.push_back(item.signature);
    redrawArea_ = dirty;

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const bool bars = area_.w > 0 && area_.h > 0 &&
                      (area_.x != 0 || area_.y != 0 || area_.w != outW || area_.h != outH);
    // What no camera covers is black. The bars beside the game's area are cleared at once;
    // the game's area is filled like any fill, when something is drawn over it.
    fillPending_ = true;
    pendingFill_ = {0, 0, 0, 255};
    fillArea_ = dirty;
    clip_ = dirty;
    if (!partial && bars) {
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        fillPending_ = false;
    }
    SDL_RenderSetViewport(renderer_, area_.w > 0 && area_.h > 0 ? &area_ : nullptr);
    stats_ = {};
    // The clip is in game-area pixels; inside it the frame starts as a whole one would.
    if (partial) SDL_RenderSetClipRect(renderer_, &dirty);
    // An item wholly outside the clip would change no pixel, but SDL may still work through
    // all of it (a picture past the screen's edge is scaled whole first): it is left out.
    const auto shown = [&](std::size_t i) {
        if (!partial || SDL_HasIntersection(&lastRects_[i], &dirty)) return true;
        // Still on screen: its texture is in use.
        if (items[i].first->kind == DrawKind::Sprite)
            if (auto it = sprites_.find(items[i].first->sprite->sprite); it != sprites_.end())
                it->second.lastUsed = calls_;
        return false;
    };
    std::size_t next = 0;
    for (const CameraPass& pass : frame.passes) {
        ++stats_.cameras;
        if (pass.camera->clearsBackground) {
            // An opaque fill over the one waiting replaces it.
            pendingFill_ = sdlColor(pass.camera->backgroundColor);
            pendingFill_.a = 255;
            fillPending_ = true;
        }
        for (std::size_t n = 0; n < pass.items.size(); ++n, ++next)
            if (shown(next)) drawItem(*items[next].first, items[next].second);
    }
    for (; next < items.size(); ++next)
        if (shown(next)) drawItem(*items[next].first, items[next].second);
    flushFill();
    if (partial) SDL_RenderSetClipRect(renderer_, nullptr);
    sweepCaches();
}

void SdlRenderer::flushFill() {
    if (!fillPending_) return;
    fillPending_ = false;
    // An opaque fill is a copy: SDL's software renderer blends a fill pixel by pixel even at
    // full alpha, which was half the cost of a redrawn frame. (A clear would ignore the
    // game's area; a fill keeps inside it.)
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, pendingFill_.r, pendingFill_.g, pendingFill_.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::copyRows(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
    if (!keepsPixels_ || SDL_GetRenderTarget(renderer_) != nullptr) return false;
    SDL_Surface* target = targetSurface_;
    if (target == nullptr)
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
            target = SDL_GetWindowSurface(window);
    Uint32 format = 0;
    if (target == nullptr || SDL_MUSTLOCK(target) ||
        SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 ||
        format != target->format->format || target->format->BytesPerPixel != 4)
        return false;
    // Where SDL's software renderer would put it: moved by the viewport, then truncated;
    // clipped to the viewport or the clip inside it, and to the surface.
    const bool viewport = area_.w > 0 && area_.h > 0;
    const int vx = viewport ? area_.x : 0, vy = viewport ? area_.y : 0;
    const int x = vx != 0 || vy != 0 ? static_cast<int>(static_cast<float>(vx) + dst.x)
                                     : static_cast<int>(dst.x);
    const int y = vx != 0 || vy != 0 ? static_cast<int>(static_cast<float>(vy) + dst.y)
                                     : static_cast<int>(dst.y);
    const SDL_Rect placed{x, y, src.w, src.h};
    const SDL_Rect clip{vx + clip_.x, vy + clip_.y, clip_.w, clip_.h};
    const SDL_Rect surface{0, 0, target->w, target->h};
    SDL_Rect shown{}, within{};
    if (!SDL_IntersectRect(&placed, &clip, &within) ||
        !SDL_IntersectRect(&within, &surface, &shown))
        return true;  // nothing of it shows
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect from{src.x + shown.x - x, src.y + shown.y - y, shown.w, shown.h};
    if (SDL_LockTexture(texture, &from, &pixels, &pitch) != 0) return false;
    // What SDL has queued goes first.
    SDL_RenderFlush(renderer_);
    const auto* in = static_cast<const std::uint8_t*>(pixels);
    auto* out = static_cast<std::uint8_t*>(target->pixels) +
                static_cast<std::ptrdiff_t>(shown.y) * target->pitch + shown.x * 4;
    const std::size_t bytes = static_cast<std::size_t>(shown.w) * 4;
    for (int row = 0; row < shown.h; ++row, in += pitch, out += target->pitch)
        std::memcpy(out, in, bytes);
    SDL_UnlockTexture(texture);
    return true;
}

bool SdlRenderer::coversFill(const SDL_FRect& dst, int w, int h) const {
    if (!fillPending_) return false;
    // SDL truncates the corner after or before moving it by the viewport: either way it
    // lands between the floor and the ceiling of the given one.
    const float x0 = std::ceil(dst.x), y0 = std::ceil(dst.y);
    const float x1 = std::floor(dst.x) + static_cast<float>(w);
    const float y1 = std::floor(dst.y) + static_cast<float>(h);
    const SDL_Rect& a = fillArea_;
    return x0 <= static_cast<float>(a.x) && y0 <= static_cast<float>(a.y) &&
           x1 >= static_cast<float>(a.x + a.w) && y1 >= static_cast<float>(a.y + a.h);
}

void SdlRenderer::drawItem(const DrawItem& item, const Camera* camera) {
    // Pictures flush the fill themselves, unless they cover it (drawQuad).
    if (item.kind == DrawKind::Line || item.kind == DrawKind::Text) flushFill();
    switch (item.kind) {
        case DrawKind::Sprite:
            if (camera != nullptr) drawSprite(*item.sprite, *camera);
            break;
        case DrawKind::Line:
            if (camera != nullptr) drawLine(*item.line, *camera);
            break;
        case DrawKind::Image:
            drawImage(*item.image);
            break;
        case DrawKind::Text:
            drawText(*item.text);
            break;
    }
}

SDL_Rect SdlRenderer::itemBounds(const DrawItem& item, const Camera* camera) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    const auto add = [&](SDL_FPoint p, float pad = 0.0f) {
        x0 = std::min(x0, p.x - pad);
        y0 = std::min(y0, p.y - pad);
        x1 = std::max(x1, p.x + pad);
        y1 = std::max(y1, p.y + pad);
    };
    switch (item.kind) {
        case DrawKind::Sprite:
            // What is not drawn covers nothing (so fading in redraws only where it lands).
            if (camera == nullptr || sdlColor(item.sprite->color).a == 0) break;
            for (const QuadCorner& c : item.sprite->worldQuad())
                add(toSdl(camera->worldToScreen(c.position)));
            break;
        case DrawKind::Line: {
            if (camera == nullptr) break;
            const LineRenderer& r = *item.line;
            const float pixelsPerUnit =
                static_cast<float>(screenH_) / std::max(1e-6f, 2.0f * camera->orthographicSize);
            const float pad =
                std::max(std::fabs(r.startWidth), std::fabs(r.endWidth)) * pixelsPerUnit * 0.5f;
            for (const Vec3& p : r.worldPositions()) add(toSdl(camera->worldToScreen(p)), pad);
            break;
        }
        case DrawKind::Image:
            if (sdlColor(item.image->drawColor()).a == 0) break;
            for (const FillVertex& v : item.image->screenPolygon()) add(toSdl(v.position));
            break;
        case DrawKind::Text: {
            if (sdlColor(item.text->drawColor()).a == 0) break;
            SDL_Texture* texture = nullptr;
            SDL_FPoint quad[4];
            if (!textQuad(*item.text, texture, quad)) break;
            for (const SDL_FPoint& p : quad) add(p);
            break;
        }
    }
    if (x0 > x1 || y0 > y1) return {0, 0, 0, 0};
    // Linear filtering and blended edges reach a pixel or so past the exact outline.
    constexpr float kPad = 2.0f;
    const int l = std::max(0, static_cast<int>(std::floor(std::max(x0 - kPad, -1.0f))));
    const int t = std::max(0, static_cast<int>(std::floor(std::max(y0 - kPad, -1.0f))));
    const int r = std::min(
        screenW_, static_cast<int>(std::ceil(std::min(x1 + kPad, static_cast<float>(screenW_)))));
    const int b = std::min(
        screenH_, static_cast<int>(std::ceil(std::min(y1 + kPad, static_cast<float>(screenH_)))));
    if (r <= l || b <= t) return {0, 0, 0, 0};
    return {l, t, r - l, b - t};
}

void SdlRenderer::drawSprite(const SpriteRenderer& r, const Camera& camera) {
    // Blended at zero alpha it would change no pixel.
    if (sdlColor(r.color).a == 0) return;
    SDL_Texture* texture = spriteTexture(r.sprite);
    if (texture == nullptr) return;
    const Quad quad = r.worldQuad();
    SDL_FPoint corners[4], uv[4];
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = toSdl(camera.worldToScreen(quad[i].position));
        // Sprite coordinates start at the bottom of the picture, texture ones at the top.
        uv[i] = {quad[i].uv.x, 1.0f - quad[i].uv.y};
    }
    drawQuad(texture, corners, uv, sdlColor(r.color));
    ++stats_.sprites;
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const SDL_FPoint (&c)[4],
                           const SDL_FPoint (&uv)[4], SDL_Color color) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const Vec2 ll{c[0].x, c[0].y}, lr{c[1].x, c[1].y}, ur{c[2].x, c[2].y}, ul{c[3].x, c[3].y};
    const Vec2 e1 = lr - ll, e2 = ul - ll;
    const float w = e1.length(), h = e2.length();
    if (w < 1e-3f || h < 1e-3f) return;
    // A rectangle turned by a right angle (or not at all) showing an axis-aligned part of the
    // texture is drawn as a copy: exact on every renderer, where the software renderer's
    // triangles sample small textures short of their last texel. Other turns go as
    // triangles, much faster in software than a rotated copy.
    const double angle = std::atan2(e1.y, e1.x) * 180.0 / 3.14159265358979323846;
    const double snapped = std::round(angle / 90.0) * 90.0;
    const bool rightAngle = std::fabs(angle - snapped) < 0.01;
    const bool rectangle =
        std::fabs(dot(e1, e2)) <= 1e-3f * w * h && distance(ur, lr + e2) <= 1e-2f * std::max(w, h);
    const bool straightUv =
        uv[0].y == uv[1].y && uv[3].y == uv[2].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x;
    auto whole = [](float lo, float hi, int size, int& from, int& len) {
        const float a = lo * static_cast<float>(size), b = hi * static_cast<float>(size);
        from = static_cast<int>(std::lround(a));
        len = static_cast<int>(std::lround(b)) - from;
        return std::fabs(a - static_cast<float>(from)) < 1e-3f &&
               std::fabs(b - std::round(b)) < 1e-3f && len > 0;
    };
    SDL_Rect src{};
    if (rectangle && straightUv && rightAngle &&
        whole(std::min(uv[0].x, uv[1].x), std::max(uv[0].x, uv[1].x), tw, src.x, src.w) &&
        whole(std::min(uv[0].y, uv[3].y), std::max(uv[0].y, uv[3].y), th, src.y, src.h)) {
        int flip = SDL_FLIP_NONE;
        if (uv[0].x > uv[1].x) flip ^= SDL_FLIP_HORIZONTAL;
        // Unflipped, the bottom corners show the bottom of the texture (the larger v).
        if (uv[0].y < uv[3].y) flip ^= SDL_FLIP_VERTICAL;
        // Renderer y points down: the upper edge should lie counter-clockwise of the lower.
        if (cross(e1, e2) > 0) flip ^= SDL_FLIP_VERTICAL;
        // Half a turn is both flips (a character walking left is drawn so).
        double turn = snapped;
        if (std::fabs(turn) == 180.0) {
            flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
            turn = 0.0;
        }
        const Vec2 centre = (ll + ur) * 0.5f;
        const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        SDL_Texture* copy = turn == 0.0 ? scaledCopy(texture, src, dst, flip) : nullptr;
        // An opaque picture drawn untinted is copied rather than blended.
        const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255 &&
                           turn == 0.0 && opaque_.contains(texture);
        if (copy != nullptr) {
            int cw = 0, ch = 0;
            SDL_QueryTexture(copy, nullptr, nullptr, &cw, &ch);
            if (!plain || !coversFill(dst, cw, ch))
                flushFill();
            else
                ++stats_.fillsSkipped;
            fillPending_ = false;
            SDL_SetTextureBlendMode(copy, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(copy, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(copy, color.a);
            const SDL_FRect at{dst.x, dst.y, static_cast<float>(cw), static_cast<float>(ch)};
            SDL_RenderCopyF(renderer_, copy, nullptr, &at);
            ++stats_.prescaled;
            if (plain) ++stats_.copied;
            return;
        }
        const bool ownSize = static_cast<int>(dst.w) == src.w && static_cast<int>(dst.h) == src.h;
        const bool copied = plain && ownSize && flip == SDL_FLIP_NONE;
        if (copied && coversFill(dst, src.w, src.h)) {
            fillPending_ = false;
            ++stats_.fillsSkipped;
        }
        flushFill();
        if (copied) ++stats_.copied;
        if (copied && copyRows(texture, src, dst)) return;
        SDL_SetTextureBlendMode(texture, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, turn, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    flushFill();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {c[i], color, uv[i]};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void SdlRenderer::drawLine(const LineRenderer& r, const Camera& camera) {
    std::vector<Vec3> world = r.worldPositions();
    if (world.size() < 2) return;
    if (r.loop) world.push_back(world.front());
    // World widths to pixels: the camera shows 2 × orthographicSize units over the height.
    const float pixelsPerUnit =
        static_cast<float>(screenH_) / std::max(1e-6f, 2.0f * camera.orthographicSize);
    std::vector<Vec2> pts;
    pts.reserve(world.size());
    for (const Vec3& p : world) pts.push_back(camera.worldToScreen(p));
    std::vector<float> along(pts.size(), 0.0f);
    for (std::size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + distance(pts[i - 1], pts[i]);
    const float total = along.back() > 0 ? along.back() : 1.0f;

    vertices_.clear();
    indices_.clear();
    auto vertex = [&](Vec2 p, SDL_Color c) {
        vertices_.push_back({toSdl(p), c, {0, 0}});
        return static_cast<int>(vertices_.size() - 1);
    };
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec2 d = (pts[i + 1] - pts[i]).normalized();
        if (d.sqrLength() == 0.0f) continue;
        const Vec2 n{-d.y, d.x};
        const float t0 = along[i] / total, t1 = along[i + 1] / total;
        const float w0 = r.widthAt(t0) * pixelsPerUnit * 0.5f;
        const float w1 = r.widthAt(t1) * pixelsPerUnit * 0.5f;
        const SDL_Color c0 = sdlColor(r.colorAt(t0)), c1 = sdlColor(r.colorAt(t1));
        const int a = vertex(pts[i] + n * w0, c0), b = vertex(pts[i] - n * w0, c0);
        const int c = vertex(pts[i + 1] - n * w1, c1), e = vertex(pts[i + 1] + n * w1, c1);
        indices_.insert(indices_.end(), {a, b, c, a, c, e});
    }
    // Round joints so that bends show no notch.
    constexpr int kJointSides = 8;
    // Interior points, and every point of a closed loop (its last repeats its first).
    for (std::size_t i = r.loop ? 0 : 1; i + 1 < pts.size(); ++i) {
        const float t = along[i] / total;
        const float w = r.widthAt(t) * pixelsPerUnit * 0.5f;
        if (w < 1.0f) continue;
        const SDL_Color c = sdlColor(r.colorAt(t));
        const int centre = vertex(pts[i], c);
        for (int k = 0; k < kJointSides; ++k) {
            const float a0 = 2 * kPi * k / kJointSides, a1 = 2 * kPi * (k + 1) / kJointSides;
            const int p0 = vertex(pts[i] + Vec2{std::cos(a0), std::sin(a0)} * w, c);
            const int p1 = vertex(pts[i] + Vec2{std::cos(a1), std::sin(a1)} * w, c);
            indices_.insert(indices_.end(), {centre, p0, p1});
        }
    }
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.lines;
}

void SdlRenderer::drawImage(const Image& image) {
    // Blended at zero alpha (the idle fade, empty slots) it would change no pixel.
    const SDL_Color color = sdlColor(image.drawColor());
    if (color.a == 0) return;
    const std::vector<FillVertex> polygon = image.screenPolygon();
    if (polygon.size() < 3) return;
    // No sprite: a plain rectangle of the image's colour.
    SDL_Texture* texture = image.sprite ? spriteTexture(image.sprite) : nullptr;
    if (image.sprite && texture == nullptr) return;
    if (texture != nullptr && polygon.size() == 4) {
        SDL_FPoint corners[4], uv[4];
        for (std::size_t i = 0; i < 4; ++i) {
            corners[i] = toSdl(polygon[i].position);
            uv[i] = {polygon[i].uv.x, 1.0f - polygon[i].uv.y};
        }
        drawQuad(texture, corners, uv, color);
        ++stats_.images;
        return;
    }
    flushFill();
    // A plain rectangle on whole pixels (a popup's shade over the screen) is a fill: SDL's
    // software renderer rasterises the same area as two triangles much slower (a shade over a
    // 1920 x 1080 window took 6 ms a frame).
    if (texture == nullptr && polygon.size() == 4) {
        SDL_FPoint p[4];
        for (std::size_t i = 0; i < 4; ++i) p[i] = toSdl(polygon[i].position);
        const auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
        const float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
        const float x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
        const float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
        const float y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
        bool axisAligned = true;
        for (const SDL_FPoint& c : p)
            axisAligned = axisAligned && (c.x == x0 || c.x == x1) && (c.y == y0 || c.y == y1) &&
                          whole(c.x) && whole(c.y);
        if (axisAligned && x1 > x0 && y1 > y0) {
            const SDL_Rect rect{
                static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
            SDL_SetRenderDrawBlendMode(renderer_,
                                       color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(renderer_, &rect);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            ++stats_.images;
            return;
        }
    }
    vertices_.clear();
    indices_.clear();
    for (const FillVertex& fv : polygon)
        vertices_.push_back({toSdl(fv.position), color, {fv.uv.x, 1.0f - fv.uv.y}});
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.images;
}

bool SdlRenderer::startText() {
    if (ttf_ != nullptr) return true;
    if (ttfFailed_) return false;
    // The text library and its font shaping load with the first text drawn.
    const TtfApi* api = LoadTtf();
    if (api == nullptr || api->Init() != 0) {
        if (api != nullptr) spdlog::error("text cannot be drawn: {}", TTF_GetError());
        ttfFailed_ = true;
        return false;
    }
    ttf_ = api;
    return true;
}

TTF_Font* SdlRenderer::font(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (std::find(badFonts_.begin(), badFonts_.end(), file) != badFonts_.end()) return nullptr;
    TTF_Font* f = ttf_->OpenFont(file.c_str(), pixelSize);
    if (f == nullptr) {
        spdlog::error("font {} cannot be opened: {}", file, TTF_GetError());
        badFonts_.push_back(file);
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

namespace {

// Every word of `_text` fits in `_wrap` pixels, so wrapping breaks none.
bool WordsFit(const TtfApi& _ttf, TTF_Font* _font, const std::string& _text, int _wrap) {
    if (_wrap <= 0) return true;
    std::size_t start = 0;
    while (start < _text.size()) {
        const std::size_t end = _text.find_first_of(" \n", start);
        const std::string word =
            _text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0;
        int h = 0;
        if (!word.empty() && _ttf.SizeUTF8(_font, word.c_str(), &w, &h) == 0 && w > _wrap)
            return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace

void SdlRenderer::drawText(Text& text) {
    if (sdlColor(text.drawColor()).a == 0) return;
    SDL_Texture* texture = nullptr;
    SDL_FPoint screen[4];
    if (!textQuad(text, texture, screen)) return;
    static const SDL_FPoint kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    drawQuad(texture, screen, kUv, sdlColor(text.drawColor()));
    ++stats_.texts;
}

bool SdlRenderer::textQuad(Text& text, SDL_Texture*& texture, SDL_FPoint (&screen)[4]) {
    if (text.text.empty() || !startText()) return false;
    const UiPlacement place = text.placement();
    if (place.canvas == nullptr) return false;
    const float scale = place.canvas->effectiveScale();
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(text.pixelFontSize())), 1, kMaxFontPixels);
    const std::string file = text.font ? text.font->file.string() : defaultFontFile().string();
    const int wrap = std::max(0, static_cast<int>(std::lround(place.rect.width * scale)));
    const int column = static_cast<int>(text.alignment) % 3;  // left, centre, right

    TextEntry& entry = texts_[text.handleOf<Text>()];
    entry.lastFrame = frame_;
    const bool changed = entry.content != text.text || entry.fontFile != file ||
                         entry.pixelSize != pixelSize || entry.wrap != wrap ||
                         entry.alignment != column;
    // A text that could not be drawn is tried again only once it changes.
    if (changed || (entry.texture == nullptr && !entry.failed)) {
        destroyTexture(entry.texture);
        entry = TextEntry{text.handleOf<Text>(),
                          text.text,
                          file,
                          pixelSize,
                          wrap,
                          column,
                          nullptr,
                          0,
                          0,
                          frame_,
                          true};
        TextFit fit;
        SDL_Surface* s = renderFitted(text, fit);
        if (s == nullptr) return false;
        entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
        entry.w = s->w;
        entry.h = s->h;
        SDL_FreeSurface(s);
        if (entry.texture == nullptr) return false;
        entry.failed = false;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    if (entry.texture == nullptr) return false;
    texture = entry.texture;

    // Lay the block out in the element's own frame (canvas units), then map it to the screen,
    // so that the element's rotation and scale apply to the text too.
    const float w = static_cast<float>(entry.w) / scale;
    const float h = static_cast<float>(entry.h) / scale;
    const Rect& r = place.rect;
    const int row = static_cast<int>(text.alignment) / 3;  // upper, middle, lower
    const float x0 = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
    const float y0 = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    const Vec3 corners[4] = {{x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}};
    for (int i = 0; i < 4; ++i) screen[i] = toSdl(place.toScreen.apply(corners[i]).xy());
    return true;
}

SDL_Surface* SdlRenderer::renderFitted(const Text& text, TextFit& fit) {
    const UiPlacement place = text.placement();
    if (place.canvas == nullptr || text.text.empty() || !startText()) return nullptr;
    const float scale = place.canvas->effectiveScale();
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(text.pixelFontSize())), 1, kMaxFontPixels);
    const std::string file = text.font ? text.font->file.string() : defaultFontFile().string();
    const int wrap = std::max(0, static_cast<int>(std::lround(place.rect.width * scale)));
    const int column = static_cast<int>(text.alignment) % 3;
    // A text made larger by the player's text size grows only as far as its box holds it (no
    // word broken, no line outside), and never drawn smaller than its own size.
    const int ownSize =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)), 1,
                   kMaxFontPixels);
    const int boxHeight = static_cast<int>(std::lround(place.rect.height * scale));
    for (int size = pixelSize;; size = std::max(ownSize, size - std::max(1, size / 12))) {
        TTF_Font* f = font(file, size);
        if (f == nullptr) return nullptr;
        ttf_->SetFontWrappedAlign(f, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                     : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                   : TTF_WRAPPED_ALIGN_RIGHT);
        // White glyphs, tinted per vertex, so a colour change needs no new texture.
        SDL_Surface* s = ttf_->RenderUTF8_Blended_Wrapped(
            f, text.text.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(wrap));
        if (s == nullptr) {
            spdlog::error("text '{}' cannot be drawn: {}", text.text, TTF_GetError());
            return nullptr;
        }
        fit = {s->h <= boxHeight && WordsFit(*ttf_, f, text.text, wrap), size, s->w, s->h,
               boxHeight};
        if (size <= ownSize || fit.fits) return s;
        SDL_FreeSurface(s);
    }
}

std::optional<SdlRenderer::TextFit> SdlRenderer::fitText(const Text& text) {
    TextFit fit;
    SDL_Surface* s = renderFitted(text, fit);
    if (s == nullptr) return std::nullopt;
    SDL_FreeSurface(s);
    return fit;
}

SDL_Surface* SdlRenderer::readPixels() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return nullptr;
    // The whole window, bars and all, as the player sees it: SDL reads inside the viewport.
    SDL_RenderSetViewport(renderer_, nullptr);
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
    SDL_RenderSetViewport(renderer_, area_.w > 0 && area_.h > 0 ? &area_ : nullptr);
    if (read != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace engine
