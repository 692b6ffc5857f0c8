/*
 * Places UI elements on screen and answers geometric questions about the result. PlaceUi climbs
 * from an object to its root canvas, then works back down carrying two things side by side: the
 * rectangle, laid out in canvas units as if nothing were turned, and a matrix that gathers scales
 * and rotations. The placement's methods combine the two, forwards for corners and bounds and
 * backwards for hit tests.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

namespace {

Affine2D Translation(Vec2 t) {
    Affine2D m;
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

// Rotation and scale of the transform, about the point p.
Affine2D AboutPoint(Vec2 p, const Transform& t) {
    const float r = t.localEulerZ() * kDeg2Rad;
    const Vec3 s = t.localScale();
    Affine2D rs;
    rs.a = std::cos(r) * s.x;
    rs.b = -std::sin(r) * s.y;
    rs.c = std::sin(r) * s.x;
    rs.d = std::cos(r) * s.y;
    // Read right to left: p moves to the origin, the turn and scale happen there, and p moves
    // back, so p itself stays fixed.
    return Translation(p) * rs * Translation(-p);
}

}  // namespace

UiPlacement PlaceUi(const GameObject& object) {
    UiPlacement out;
    Canvas* canvas = Canvas::rootOf(object);
    if (canvas == nullptr) return out;
    out.canvas = canvas;

    // The chain from the canvas object down to this one.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        chain.push_back(o);
        // Stopping at the canvas keeps the transforms of objects above it out of the matrix.
        if (o == &canvas->gameObject()) break;
    }
    std::reverse(chain.begin(), chain.end());

    const float s = canvas->effectiveScale();
    Affine2D m;
    m.a = m.d = s;
    Rect rect = canvas->canvasRect();
    // Starts at 1 because the canvas object is already covered by its own rectangle and scale.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const GameObject& o = *chain[i];
        const RectTransform* rt = o.getComponent<RectTransform>();
        if (rt != nullptr) {
            rect = LayoutRect(rect, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition,
                              rt->sizeDelta);
            const Vec2 pivotPoint = rect.min() + scale(rect.size(), rt->pivot);
            // Multiplying on the right applies the child's own turn before those of its parents.
            m = m * AboutPoint(pivotPoint, o.transform());
        } else {
            m = m * AboutPoint(rect.center(), o.transform());
        }
    }
    out.rect = rect;
    out.toScreen = m;
    return out;
}

std::array<Vec2, 4> UiPlacement::corners() const {
    const Vec2 c[4] = {rect.min(), {rect.xMax(), rect.y}, rect.max(), {rect.x, rect.yMax()}};
    std::array<Vec2, 4> out;
    for (std::size_t i = 0; i < 4; ++i) out[i] = toScreen.apply(Vec3{c[i], 0}).xy();
    return out;
}

Rect UiPlacement::screenRect() const {
    const auto c = corners();
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool UiPlacement::contains(Vec2 screenPoint) const {
    if (canvas == nullptr) return false;
    // Taking the point back into the element's frame keeps the test exact for turned elements,
    // whose screenRect is larger than they are.
    const Vec3 local = toScreen.inverse().apply(Vec3{screenPoint, 0});
    return rect.contains(local.xy());
}

float UiPlacement::rotation() const {
    // A positive scale cancels in the atan2; a negative x scale shows as a half turn.
    return normalizeAngle(std::atan2(toScreen.c, toScreen.a) * kRad2Deg);
}

}  // namespace engine
