/*
 * Edits a polyline's points with range checks and reports them in world space, with bounds built
 * on worldPositions so that the two agree whatever useWorldSpace says.
 */
#include "engine/render/line_renderer.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void LineRenderer::setPositionCount(int count) {
    // A negative count is taken as 0; cast as it is, it would become a huge size.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        spdlog::warn("line renderer on '{}': position {} of {} is out of range", name(), index,
                     positionCount());
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
    // Unlike setPosition, a bad index is answered quietly, with a default Vec3.
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<std::size_t>(index)];
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    if (useWorldSpace) return positions;
    const Affine2D m = transform().localToWorld();
    std::vector<Vec3> out;
    out.reserve(positions.size());
    for (const Vec3& p : positions) out.push_back(m.apply(p));
    return out;
}

Rect LineRenderer::bounds() const {
    const std::vector<Vec3> pts = worldPositions();
    // pts[0] below needs a point, so without one the object's position stands in, with no size and
    // no width margin.
    if (pts.empty()) {
        const Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Vec3& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Points (0, 0) and (2, 1) with widths 0.1 and 0.3 give h = 0.15 and the rect {-0.15, -0.15,
    // 2.3, 1.3}.
    const float h = std::max(startWidth, endWidth) * 0.5f;
    return {x0 - h, y0 - h, x1 - x0 + 2 * h, y1 - y0 + 2 * h};
}

}  // namespace engine
