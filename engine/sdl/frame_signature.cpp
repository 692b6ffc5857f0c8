#include "engine/sdl/frame_signature.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/core/camera.hpp"
#include "engine/media/render_list.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

namespace {

// FNV-1a over the bytes of what is drawn.
class Summary {
  public:
    // Takes the value's bytes as they lie in memory, so 0.0f and -0.0f count as different although
    // they compare equal. Padding inside a struct would count too.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) mix(b);
    }
    void add(std::string_view text) {
        // The length goes first, so that "ab" followed by "c" does not feed the same bytes as "a"
        // followed by "bc".
        add(text.size());
        for (char c : text) mix(static_cast<unsigned char>(c));
    }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    // As the renderer hands it on, eight bits a channel: a fade that moves by less than one
    // step changes no pixel and must not make a frame look new.
    void add(const Color& c) {
        // Clamping keeps the rounded value within a byte. 0.500 gives 127.5 and 0.501 gives
        // 127.755; both round to 128 and hash alike.
        for (float v : {c.r, c.g, c.b, c.a})
            add(static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
    }
    std::uint64_t value() const { return hash_; }

  private:
    // Each step works on the hash left by the bytes before, so order counts. The unsigned product
    // wraps at 64 bits by design.
    void mix(unsigned char b) {
        hash_ ^= b;
        hash_ *= 1099511628211ull;
    }
    std::uint64_t hash_ = 1469598103934665603ull;
};

void AddSprite(Summary& s, const SpriteRenderer& r, const Camera& camera) {
    s.add(static_cast<const void*>(r.sprite.get()));
    s.add(r.color);
    for (const QuadCorner& corner : r.worldQuad()) {
        s.add(camera.worldToScreen(corner.position));
        s.add(corner.uv);
    }
}

void AddLine(Summary& s, const LineRenderer& r, const Camera& camera) {
    s.add(r.startWidth);
    s.add(r.endWidth);
    s.add(r.startColor);
    s.add(r.endColor);
    s.add(r.loop);
    // The widths above are added as they stand, not projected like the points, so the camera's
    // size goes in beside them to make a zoom count.
    s.add(camera.orthographicSize);
    for (const Vec3& p : r.worldPositions()) s.add(camera.worldToScreen(p));
}

void AddImage(Summary& s, const Image& image) {
    s.add(static_cast<const void*>(image.sprite.get()));
    s.add(image.drawColor());
    for (const FillVertex& v : image.screenPolygon()) {
        s.add(v.position);
        s.add(v.uv);
    }
    // A picture that has just downloaded keeps its box but is new to the screen.
    if (const Sprite* sprite = image.sprite.get()) {
        s.add(sprite->width);
        s.add(sprite->height);
    }
}

void AddText(Summary& s, const Text& text) {
    s.add(std::string_view(text.text));
    s.add(static_cast<const void*>(text.font.get()));
    s.add(text.pixelFontSize());
    s.add(static_cast<int>(text.alignment));
    s.add(text.drawColor());
    const UiPlacement place = text.placement();
    // Text without a canvas counts as scale 0 rather than reading through a null pointer.
    s.add(place.canvas != nullptr ? place.canvas->effectiveScale() : 0.0f);
    for (const Vec2& corner : place.corners()) s.add(corner);
}

void AddItem(Summary& s, const DrawItem& item, const Camera* camera) {
    s.add(static_cast<int>(item.kind));
    switch (item.kind) {
        case DrawKind::Sprite:
            // Overlay items come with no camera. A sprite or line among them adds just its kind,
            // as it cannot be projected.
            if (camera != nullptr) AddSprite(s, *item.sprite, *camera);
            break;
        case DrawKind::Line:
            if (camera != nullptr) AddLine(s, *item.line, *camera);
            break;
        case DrawKind::Image:
            AddImage(s, *item.image);
            break;
        case DrawKind::Text:
            AddText(s, *item.text);
            break;
    }
}

}  // namespace

FrameSummary SummarizeFrame(const RenderFrame& frame, int screenW, int screenH) {
    FrameSummary out;
    Summary layout;
    layout.add(screenW);
    layout.add(screenH);
    const auto addItem = [&](const DrawItem& item, const Camera* camera) {
        // Starting afresh keeps a change in one item out of the signatures of the items after it.
        Summary s;
        AddItem(s, item, camera);
        layout.add(static_cast<int>(item.kind));
        out.items.push_back({item.kind, s.value()});
    };
    for (const CameraPass& pass : frame.passes) {
        const Camera& camera = *pass.camera;
        layout.add(static_cast<const void*>(&camera));
        layout.add(camera.clearsBackground);
        layout.add(camera.backgroundColor);
        // Where the camera looks: a move shifts all it shows, a partial redraw would not pay.
        layout.add(camera.worldToScreen({0, 0, 0}));
        // A second point is needed to see a zoom: with the camera centred on the origin, the first
        // point stays put while this one moves.
        layout.add(camera.worldToScreen({1, 1, 0}));
        // The count marks where a pass ends, so an item that passes from one camera to the next
        // changes the layout.
        layout.add(pass.items.size());
        for (const DrawItem& item : pass.items) addItem(item, &camera);
    }
    layout.add(frame.overlay.size());
    for (const DrawItem& item : frame.overlay) addItem(item, nullptr);
    out.layout = layout.value();
    Summary whole;
    whole.add(out.layout);
    // Signatures go in by drawing order, so two different items that swap places change the result
    // even if their kinds match.
    for (const ItemSummary& item : out.items) whole.add(item.signature);
    out.signature = whole.value();
    return out;
}

std::uint64_t FrameSignature(const RenderFrame& frame, int screenW, int screenH) {
    return SummarizeFrame(frame, screenW, screenH).signature;
}

}  // namespace engine
