#include "engine/ui/image_fill.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

FillVertex At(const Rect& rect, Vec2 uv) {
    return {{rect.x + rect.width * uv.x, rect.y + rect.height * uv.y}, uv};
}

std::vector<FillVertex> Quad(const Rect& rect, Vec2 uvMin, Vec2 uvMax) {
    return {At(rect, uvMin), At(rect, {uvMax.x, uvMin.y}), At(rect, uvMax),
            At(rect, {uvMin.x, uvMax.y})};
}

// Angle of the start direction in the unit square, counter-clockwise from +x.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 90.0f;
        case FillOrigin::Left:
            return 180.0f;
        case FillOrigin::Bottom:
            return 270.0f;
    }
    return 90.0f;
}

// Where the ray from the centre at this angle leaves the square [0, 1]^2.
Vec2 EdgePoint(float degrees) {
    const float r = degrees * kDeg2Rad;
    const Vec2 d{std::cos(r), std::sin(r)};
    const float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + 0.5f * d.x / m, 0.5f + 0.5f * d.y / m};
}

}  // namespace

std::vector<FillVertex> FillPolygon(const Rect& rect, FillMethod method, FillOrigin origin,
                                    bool clockwise, float amount) {
    amount = clamp01(amount);
    if (amount <= 0.0f) return {};
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == FillOrigin::Right) return Quad(rect, {1.0f - amount, 0.0f}, {1.0f, 1.0f});
            return Quad(rect, {0.0f, 0.0f}, {amount, 1.0f});
        case FillMethod::Vertical:
            if (origin == FillOrigin::Top) return Quad(rect, {0.0f, 1.0f - amount}, {1.0f, 1.0f});
            return Quad(rect, {0.0f, 0.0f}, {1.0f, amount});
        case FillMethod::Radial360:
            break;
    }
    if (amount >= 1.0f) return Quad(rect, {0.0f, 0.0f}, {1.0f, 1.0f});

    // Sweep from the start direction; the fan gets a vertex at every corner it passes.
    const float start = StartAngle(origin);
    const float sweep = 360.0f * amount;
    const float dir = clockwise ? -1.0f : 1.0f;
    std::vector<FillVertex> fan;
    fan.push_back(At(rect, {0.5f, 0.5f}));
    fan.push_back(At(rect, EdgePoint(start)));
    // Corners sit at 45 + 90k degrees.
    for (int k = 0; k < 4; ++k) {
        const float corner = 45.0f + 90.0f * static_cast<float>(k);
        const float along = normalizeAngle(dir * (corner - start));
        if (along > 0.0f && along < sweep) fan.push_back(At(rect, EdgePoint(corner)));
    }
    fan.push_back(At(rect, EdgePoint(start + dir * sweep)));
    // Corner angles were visited in ascending order, not sweep order: sort them along the sweep.
    std::sort(fan.begin() + 2, fan.end() - 1, [&](const FillVertex& a, const FillVertex& b) {
        auto along = [&](const FillVertex& v) {
            const Vec2 c = v.uv - Vec2{0.5f, 0.5f};
            return normalizeAngle(dir * (std::atan2(c.y, c.x) * kRad2Deg - start));
        };
        return along(a) < along(b);
    });
    return fan;
}

float PolygonArea(const std::vector<FillVertex>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].position;
        const Vec2 b = polygon[(i + 1) % polygon.size()].position;
        twice += cross(a, b);
    }
    return std::fabs(twice) * 0.5f;
}

}  // namespace engine
