#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

// A polyline through its positions, of a width and colour that run from start to end.
// Positions are in world space, or in the object's local space when useWorldSpace is off.
class LineRenderer final : public ComponentT<LineRenderer> {
  public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    // Joins the last position back to the first.
    bool loop = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New positions are at the origin; existing ones are kept.
    void setPositionCount(int count);
    // Out-of-range indices are ignored with a warning (they are always a caller's bug).
    void setPosition(int index, Vec3 position);
    Vec3 getPosition(int index) const;
    void setPositions(std::vector<Vec3> points) { positions = std::move(points); }
    // One width for both ends.
    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(Color c) { startColor = endColor = c; }

    // The positions in world space, as the backend draws them.
    std::vector<Vec3> worldPositions() const;
    // Width and colour at fraction t (0 start, 1 end) of the line.
    float widthAt(float t) const { return lerp(startWidth, endWidth, t); }
    Color colorAt(float t) const { return lerp(startColor, endColor, t); }
    // Axis-aligned world bounds of the positions, widened by half the larger width.
    Rect bounds() const;

    static void Reflect(TypeBuilder<LineRenderer>& t);
};

}  // namespace engine
