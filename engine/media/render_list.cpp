/*
 * Turns a world into flat lists of things to draw, back to front, so that a backend can paint them
 * in order. BuildRenderFrame calls BuildRenderList for each camera and BuildOverlayList once at
 * the end. In a camera's list, sprites, lines and whole canvases are sorted together first, and
 * each canvas is then opened into its images and texts. The items point at the components and copy
 * no geometry.
 */
#include "engine/media/render_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.hpp"
#include "engine/core/world.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_raycast.hpp"

namespace engine {

namespace {

// The camera's visible area as an axis-aligned world rect (a rotated camera sees the bounds
// of its turned view).
Rect ViewBounds(const Camera& camera) {
    // Half the view is turned by the camera's angle and boxed in again. Half sizes of 8 by 4.5 at
    // 90 degrees give ex = 4.5 and ey = 8, a rect 9 wide and 16 high.
    const Vec2 half = camera.viewSize() * 0.5f;
    const Vec2 c = camera.transform().position().xy();
    const float r = camera.transform().eulerZ() * kDeg2Rad;
    const float ex = std::fabs(std::cos(r)) * half.x + std::fabs(std::sin(r)) * half.y;
    const float ey = std::fabs(std::sin(r)) * half.x + std::fabs(std::cos(r)) * half.y;
    return {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
}

// Touching counts: a zero-width line along the view's edge is still drawn.
bool Touches(const Rect& a, const Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// Items take the canvas's key and follow the order of CanvasGraphics. A graphic that is neither
// Image nor Text adds nothing.
void AppendCanvas(std::vector<DrawItem>& out, Canvas& canvas, const SortKey& key) {
    for (Graphic* g : CanvasGraphics(canvas)) {
        DrawItem item;
        item.canvas = &canvas;
        item.key = key;
        if (auto* image = dynamic_cast<Image*>(g)) {
            item.kind = DrawKind::Image;
            item.image = image;
        } else if (auto* text = dynamic_cast<Text*>(g)) {
            item.kind = DrawKind::Text;
            item.text = text;
        } else {
            continue;
        }
        out.push_back(item);
    }
}

}  // namespace

std::vector<DrawItem> BuildRenderList(World& world, const Camera& camera) {
    const SortingLayers& layers = SortingLayers::project();
    const Rect view = ViewBounds(camera);
    // Scene renderers, and canvas blocks (canvas set, no renderer) expanded after sorting.
    std::vector<DrawItem> entries;
    int sequence = 0;
    world.visitObjects(false, [&](GameObject& o) {
        // Counted for objects on hidden layers too, so the number depends on the visiting order
        // alone.
        const int seq = sequence++;
        const bool shown = camera.showsLayer(o.layer());
        if (shown) {
            for (SpriteRenderer* r : o.getComponents<SpriteRenderer>()) {
                if (!r->enabled() || !r->sprite || !Touches(r->bounds(), view)) continue;
                DrawItem item;
                item.kind = DrawKind::Sprite;
                item.sprite = r;
                item.key = {layers.index(r->sortingLayerName), r->sortingOrder,
                            o.transform().position().z, seq};
                entries.push_back(item);
            }
            for (LineRenderer* r : o.getComponents<LineRenderer>()) {
                if (!r->enabled() || r->positions.size() < 2 || !Touches(r->bounds(), view)) {
                    continue;
                }
                const std::vector<Vec3> pts = r->worldPositions();
                // A line sorts by the mean depth of its points: z values of 2 and 4 give 3.
                float z = 0;
                for (const Vec3& p : pts) z += p.z;
                DrawItem item;
                item.kind = DrawKind::Line;
                item.line = r;
                item.key = {layers.index(r->sortingLayerName), r->sortingOrder,
                            z / static_cast<float>(pts.size()), seq};
                entries.push_back(item);
            }
        }
        if (Canvas* c = o.getComponent<Canvas>()) {
            // The culling mask plays no part here: a canvas goes to its drawing camera, and one
            // below another root makes no block of its own.
            if (c->enabled() && c->drawingCamera() == &camera && Canvas::rootOf(o) == c) {
                DrawItem block;
                block.canvas = c;
                block.key = c->sortKey(seq);
                entries.push_back(block);
            }
        }
        return true;
    });
    // Stable, so that renderers on one object, which share seq, stay in the order collected when
    // the rest of their keys match.
    std::stable_sort(entries.begin(), entries.end(), [](const DrawItem& a, const DrawItem& b) {
        return DrawsBefore(a.key, b.key);
    });

    std::vector<DrawItem> out;
    out.reserve(entries.size());
    for (const DrawItem& e : entries) {
        // A block still has the default kind Sprite, so the pointers tell it apart, not the kind.
        if (e.sprite == nullptr && e.line == nullptr) {
            AppendCanvas(out, *e.canvas, e.key);
        } else {
            out.push_back(e);
        }
    }
    return out;
}

std::vector<DrawItem> BuildOverlayList(World& world) {
    std::vector<Canvas*> canvases = CanvasesFrontToBack(world);
    std::vector<DrawItem> out;
    int sequence = 0;
    // Walked backwards so that the front canvas is painted last; nothing is sorted here. Canvases
    // with a camera are left to BuildRenderList.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        if (c->drawingCamera() != nullptr) continue;
        AppendCanvas(out, *c, c->sortKey(sequence++));
    }
    return out;
}

RenderFrame BuildRenderFrame(World& world) {
    RenderFrame frame;
    std::vector<Camera*> cams = Camera::byDepthFrontFirst(world);
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        frame.passes.push_back({*it, BuildRenderList(world, **it)});
    }
    frame.overlay = BuildOverlayList(world);
    return frame;
}

}  // namespace engine
