#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/sorting_layers.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "engine/ui/rect_layout.hpp"

namespace engine {

class Camera;

enum class CanvasRenderMode {
    // Drawn over everything, after every camera.
    ScreenSpaceOverlay,
    // Drawn by worldCamera among its sprites, by sorting layer and order (a background
    // picture behind the scene). Without a live, enabled camera it is drawn as an overlay.
    ScreenSpaceCamera,
};

// The root of a user interface: covers the screen, scales its elements from the reference
// resolution, and sorts against other canvases (and, in camera mode, against sprites).
// Elements below it lay out with RectTransform; a canvas nested in another is ignored, its
// elements belong to the outermost one.
class Canvas final : public ComponentT<Canvas> {
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    // Only for camera mode: how far in front of the camera the canvas sorts (by z).
    float planeDistance = 100.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920.0f, 1080.0f};
    // 0: follow the screen's width, 1: its height.
    float matchWidthOrHeight = 0.0f;
    // ConstantPixelSize only.
    float scaleFactor = 1.0f;

    // Canvas units to pixels for the world's current screen.
    float effectiveScale() const;
    // The canvas in its own units: the screen divided by the scale.
    Rect canvasRect() const;
    // The camera it is drawn with, or nullptr when it draws as an overlay.
    Camera* drawingCamera() const;

    // Where the canvas sorts among the renderers of its camera (and among other canvases);
    // sequence is its place in hierarchy order.
    SortKey sortKey(int sequence) const;

    // The outermost canvas above (or on) an object; nullptr outside every canvas.
    static Canvas* rootOf(const GameObject& object);

    static void Reflect(TypeBuilder<Canvas>& t);
};

}  // namespace engine
