/*
 * Describes the sprite and line renderers to a type registry: RegisterRenderTypes adds both under
 * their class names, and the Reflect functions bind field names straight to data members.
 */
#include "engine/render/render_types.hpp"

#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect.hpp"

namespace engine {

// localSize, worldQuad and bounds are computed on demand from these fields and the transform, so
// they need no entry.
void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingLayerName", &SpriteRenderer::sortingLayerName)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
}

// Widths and colours are bound per end; setWidth and setColor, which set both ends at once, have
// no entry.
void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.field("positions", &LineRenderer::positions)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop)
        .field("sortingLayerName", &LineRenderer::sortingLayerName)
        .field("sortingOrder", &LineRenderer::sortingOrder);
}

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.component<SpriteRenderer>("SpriteRenderer");
    registry.component<LineRenderer>("LineRenderer");
}

}  // namespace engine
