#include "engine/ui/ui_raycast.hpp"

#include <algorithm>

#include "engine/core/camera.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

namespace {

struct Ranked {
    Canvas* canvas;
    SortKey key;
};

void SortFrontFirst(std::vector<Ranked>& list) {
    // The arguments are swapped so that what draws last comes first; the stable sort keeps
    // canvases with equal keys in the order found.
    std::stable_sort(list.begin(), list.end(),
                     [](const Ranked& a, const Ranked& b) { return DrawsBefore(b.key, a.key); });
}

}  // namespace

std::vector<Canvas*> CanvasesFrontToBack(World& world) {
    std::vector<Ranked> overlays;
    std::vector<Ranked> withCamera;
    int sequence = 0;
    for (Canvas* c : world.findObjectsOfType<Canvas>()) {
        const int seq = sequence++;
        // A canvas whose root is another one is skipped, so a nested canvas is not listed apart
        // from its root.
        if (!c->enabled() || Canvas::rootOf(c->gameObject()) != c) continue;
        (c->drawingCamera() != nullptr ? withCamera : overlays).push_back({c, c->sortKey(seq)});
    }
    SortFrontFirst(overlays);
    SortFrontFirst(withCamera);
    std::vector<Canvas*> out;
    out.reserve(overlays.size() + withCamera.size());
    for (const Ranked& r : overlays) out.push_back(r.canvas);
    // A canvas whose camera is not in this list is left out of the result.
    for (Camera* cam : Camera::byDepthFrontFirst(world)) {
        for (const Ranked& r : withCamera) {
            if (r.canvas->drawingCamera() == cam) out.push_back(r.canvas);
        }
    }
    return out;
}

std::vector<Graphic*> CanvasGraphics(const Canvas& canvas) {
    std::vector<Graphic*> out;
    for (Graphic* g : canvas.gameObject().getComponentsInChildren<Graphic>()) {
        if (g->enabled()) out.push_back(g);
    }
    return out;
}

Graphic* UiRaycast(World& world, Vec2 screenPoint) {
    for (Canvas* canvas : CanvasesFrontToBack(world)) {
        const std::vector<Graphic*> graphics = CanvasGraphics(*canvas);
        // The list is in drawing order, so the search runs backwards: the last one drawn lies on
        // top.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (g->raycastTarget && g->placement().contains(screenPoint)) return g;
        }
    }
    return nullptr;
}

Button* UiButtonAt(World& world, Vec2 screenPoint) {
    Graphic* g = UiRaycast(world, screenPoint);
    return g != nullptr ? g->gameObject().getComponentInParent<Button>() : nullptr;
}

bool IsPointerOverUI(World& world, Vec2 screenPoint) {
    return UiRaycast(world, screenPoint) != nullptr;
}

bool IsPointerOverUI(World& world) {
    return IsPointerOverUI(world, world.input().pointerPosition());
}

bool IsTapEndOverUI(World& world) {
    const Input& input = world.input();
    if (input.touchCount() > 0 && input.touch(0).phase == TouchPhase::Ended)
        return IsPointerOverUI(world, input.touch(0).position);
    return IsPointerOverUI(world);
}

bool IsTapOverUI(World& world) {
    // A press on a button that slides off before the release still counts, as either end is
    // enough.
    return IsTapEndOverUI(world) || IsPointerOverUI(world, world.input().pressPosition());
}

}  // namespace engine
