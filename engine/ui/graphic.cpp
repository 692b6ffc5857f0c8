#include "engine/ui/graphic.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"

namespace engine {

Rect Image::drawRect() const {
    const UiPlacement p = placement();
    Rect r = p.rect;
    Sprite* s = sprite.get();
    // A picture still downloading has no size yet; the frame it comes lays it out right.
    if (s != nullptr) s->arrived();
    if (!preserveAspect || s == nullptr || s->width <= 0 || s->height <= 0 || r.width <= 0 ||
        r.height <= 0) {
        return r;
    }
    const float spriteAspect = static_cast<float>(s->width) / static_cast<float>(s->height);
    const float rectAspect = r.width / r.height;
    // Shrink the longer side, keeping the picture centred.
    if (spriteAspect > rectAspect) {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
    } else {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
    }
    return r;
}

std::vector<FillVertex> Image::screenPolygon() const {
    const UiPlacement p = placement();
    if (p.canvas == nullptr) return {};
    const Rect r = drawRect();
    std::vector<FillVertex> poly =
        type == ImageType::Filled
            ? FillPolygon(r, fillMethod, fillOrigin, fillClockwise, fillAmount)
            : FillPolygon(r, FillMethod::Horizontal, FillOrigin::Left, true, 1.0f);
    // Rotation and scale reach the polygon only here; until now it lies in canvas units.
    for (FillVertex& v : poly) v.position = p.toScreen.apply(Vec3{v.position, 0}).xy();
    return poly;
}

namespace {
float gTextScale = 1.0f;
}  // namespace

float Text::pixelFontSize() const {
    const Canvas* c = Canvas::rootOf(gameObject());
    return static_cast<float>(fontSize) * (c != nullptr ? c->effectiveScale() : 1.0f) * gTextScale;
}

void Text::setTextScale(float scale) {
    // A damaged value must not make text vanish or fill the screen.
    gTextScale = std::clamp(scale, 0.5f, 2.0f);
}

float Text::textScale() {
    return gTextScale;
}

}  // namespace engine
