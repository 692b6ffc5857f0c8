/*
 * Derives a canvas's scale, size, camera and sorting place from its current fields and the screen
 * on each call, caching nothing.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/camera.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

float Canvas::effectiveScale() const {
    return CanvasScaleFactor(uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight,
                             world().screen().size());
}

Rect Canvas::canvasRect() const {
    const float s = effectiveScale();
    const Vec2 screen = world().screen().size();
    // At scale 2, a 1920x1080 screen gives a 960x540 canvas.
    return {0.0f, 0.0f, screen.x / s, screen.y / s};
}

Camera* Canvas::drawingCamera() const {
    if (renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = worldCamera.get();
    return cam != nullptr && cam->isActiveAndEnabled() ? cam : nullptr;
}

SortKey Canvas::sortKey(int sequence) const {
    const Camera* cam = drawingCamera();
    // A camera at z -10 with planeDistance 100 gives 90; an overlay sorts at 0.
    const float z = cam != nullptr ? cam->transform().position().z + planeDistance : 0.0f;
    return {SortingLayers::project().index(sortingLayerName), sortingOrder, z, sequence};
}

Canvas* Canvas::rootOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        // The walk goes on to the top after a match, so the outermost canvas wins.
        if (Canvas* c = o->getComponent<Canvas>()) found = c;
    }
    return found;
}

}  // namespace engine
