#pragma once

#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

// A corner of a drawn quad: where it lands and which point of the sprite it shows,
// (0, 0) the lower-left of the sprite's own picture.
struct QuadCorner {
    Vec3 position;
    Vec2 uv;
};
// Lower-left, lower-right, upper-right, upper-left of the unflipped sprite.
using Quad = std::array<QuadCorner, 4>;

// Draws a sprite at its object's transform, tinted by colour and mirrored by the flips,
// among the other renderers by sorting layer and order.
class SpriteRenderer final : public ComponentT<SpriteRenderer> {
  public:
    Handle<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Size of the sprite in its object's local units (pixels / pixels per unit); zero
    // without a sprite.
    Vec2 localSize() const;
    // The four corners in world space, flips applied to the texture coordinates so that a
    // backend draws the quad as given.
    Quad worldQuad() const;
    // Axis-aligned world bounds of the quad; an empty rect at the object's position without
    // a sprite.
    Rect bounds() const;

    static void Reflect(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace engine
