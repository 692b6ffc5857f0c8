#pragma once

#include <vector>

#include "engine/core/sorting_layers.hpp"

namespace engine {

class Camera;
class Canvas;
class Image;
class LineRenderer;
class SpriteRenderer;
class Text;
class World;

enum class DrawKind { Sprite, Line, Image, Text };

// One thing to draw. Exactly one of the component pointers is set, by kind; the backend reads
// its geometry and colour from it (SpriteRenderer::worldQuad, LineRenderer::worldPositions,
// Image::screenPolygon and drawColor, Text::placement and pixelFontSize). Pointers are valid
// until the end of the frame's render step.
struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    SpriteRenderer* sprite = nullptr;
    LineRenderer* line = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    // The canvas of a UI item.
    Canvas* canvas = nullptr;
    // Where a scene item (or the canvas of a UI item) sorts.
    SortKey key;
};

// What a camera shows, back to front: its visible sprite and line renderers (enabled, on an
// active object, on a layer of its culling mask, overlapping its view; sprites only with a
// picture) ordered by sorting layer, order in the layer, z (farther first) and hierarchy; the
// canvases drawn with this camera sit among them as blocks of their UI items.
std::vector<DrawItem> BuildRenderList(World& world, const Camera& camera);

// The overlay canvases' UI items, back to front, drawn after every camera.
std::vector<DrawItem> BuildOverlayList(World& world);

struct CameraPass {
    Camera* camera = nullptr;
    std::vector<DrawItem> items;
};

// The whole frame: cameras from the back (lowest depth) to the front, each clearing first if
// it clears its background, then the overlay.
struct RenderFrame {
    std::vector<CameraPass> passes;
    std::vector<DrawItem> overlay;
};
RenderFrame BuildRenderFrame(World& world);

}  // namespace engine
