#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills use Left/Right, vertical ones Bottom/Top; radial fills start from the
// middle of the named edge.
enum class FillOrigin { Left, Right, Bottom, Top };

// A vertex of the visible part of an image: position in the image's rect and the matching
// texture coordinate, (0, 0) at the lower-left of the sprite.
struct FillVertex {
    Vec2 position;
    Vec2 uv;
};

// The visible part of a filled image as a polygon (a fan around vertex 0 for radial
// fills). Empty when nothing shows; the whole rect as four vertices at amount 1.
std::vector<FillVertex> FillPolygon(const Rect& rect, FillMethod method, FillOrigin origin,
                                    bool clockwise, float amount);

// Area of a polygon, for tests and hit checks.
float PolygonArea(const std::vector<FillVertex>& polygon);

}  // namespace engine
