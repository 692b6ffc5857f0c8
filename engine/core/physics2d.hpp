#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class World;

// Marks an object as a body: its colliders (and those of its descendants without a body of
// their own) set off trigger zones. No forces are simulated; bodies are moved by their
// transforms.
class Rigidbody2D final : public ComponentT<Rigidbody2D> {
  public:
    enum class BodyType { Dynamic, Kinematic, Static };
    BodyType bodyType = BodyType::Kinematic;
    // An unsimulated body sets off nothing.
    bool simulated = true;
};

// A collider's shape in world space: a polygon (boxes and polygons) or a circle.
struct WorldShape {
    bool isCircle = false;
    Vec2 center;
    float radius = 0.0f;
    std::vector<Vec2> points;  // polygon corners, in order

    bool contains(Vec2 p) const;
    bool overlaps(const WorldShape& other) const;
};

// A 2D hit area. Enabled colliders on objects active in hierarchy answer point queries and
// taps; triggers (isTrigger) also report bodies entering and leaving them.
class Collider2D : public Component {
  public:
    Vec2 offset;
    bool isTrigger = false;

    virtual WorldShape worldShape() const = 0;
    bool containsPoint(Vec2 worldPoint) const { return worldShape().contains(worldPoint); }
    bool overlaps(const Collider2D& other) const {
        return worldShape().overlaps(other.worldShape());
    }
    // The nearest enabled, simulated Rigidbody2D on this object or an ancestor.
    Rigidbody2D* attachedRigidbody() const;

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

  private:
    void engineEnable() override;
    void engineDisable() override;
};

class BoxCollider2D final : public ComponentT<BoxCollider2D, Collider2D> {
  public:
    Vec2 size{1.0f, 1.0f};
    WorldShape worldShape() const override;
};

// The radius grows with the larger of the object's x and y scales.
class CircleCollider2D final : public ComponentT<CircleCollider2D, Collider2D> {
  public:
    float radius = 0.5f;
    WorldShape worldShape() const override;
};

// Local points in order; concave outlines are fine (even-odd rule). Fewer than three points
// contain nothing.
class PolygonCollider2D final : public ComponentT<PolygonCollider2D, Collider2D> {
  public:
    std::vector<Vec2> points;
    WorldShape worldShape() const override;
};

namespace Physics2D {

inline constexpr std::uint32_t kIgnoreRaycastLayer = 2;
// Every layer except "NoTap".
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

// Enabled colliders (on objects active in hierarchy, in the mask's layers) that contain the
// point, frontmost first: lower world z is nearer the camera and so in front; at equal z the
// object later in hierarchy order (drawn later) is in front. Triggers are included.
std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 point,
                                         std::uint32_t layerMask = kDefaultRaycastLayers);
// The frontmost of those, or nullptr.
Collider2D* OverlapPoint(World& world, Vec2 point, std::uint32_t layerMask = kDefaultRaycastLayers);

}  // namespace Physics2D

}  // namespace engine
