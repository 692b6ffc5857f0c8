#include "engine/render/sprite_renderer.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

Vec2 SpriteRenderer::localSize() const {
    Sprite* s = sprite.get();
    if (s == nullptr || !s->arrived() || s->pixelsPerUnit <= 0.0f) return {};
    return s->size();
}

Quad SpriteRenderer::worldQuad() const {
    const Sprite* s = sprite.get();
    const Vec2 size = localSize();
    const Vec2 pivot = s != nullptr ? s->pivot : Vec2{0.5f, 0.5f};
    // A 4 by 2 sprite with pivot (0.25, 0) spans x from -1 to 3 and y from 0 to 2; flipX then puts
    // its side edges at 1 and -3.
    const Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    const Vec2 hi = lo + size;
    // A flip mirrors the picture about the object's position (the pivot), as if the local
    // axis were reversed.
    auto px = [&](float x) { return flipX ? -x : x; };
    auto py = [&](float y) { return flipY ? -y : y; };
    const Affine2D m = transform().localToWorld();
    // A flip moves the corners and leaves their texture coordinates, so a single flip reverses the
    // winding.
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        q[static_cast<std::size_t>(i)] = {m.apply(Vec3{px(local[i].x), py(local[i].y), 0.0f}),
                                          uvs[i]};
    }
    return q;
}

Rect SpriteRenderer::bounds() const {
    const Quad q = worldQuad();
    float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
    // Rotation or a flip can make any corner the extreme one.
    for (const auto& c : q) {
        x0 = std::min(x0, c.position.x);
        x1 = std::max(x1, c.position.x);
        y0 = std::min(y0, c.position.y);
        y1 = std::max(y1, c.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
