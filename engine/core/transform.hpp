#pragma once

#include <memory>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

// A 2D affine map with z carried separately: x, y are scaled, rotated about z and moved;
// z is scaled and moved.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;  // [a b; c d] on (x, y)
    float tx = 0, ty = 0;
    float sz = 1, tz = 0;

    Vec3 apply(Vec3 p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz};
    }
    Vec3 applyVector(Vec3 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y, sz * v.z}; }
    // Identity-free inverse; a degenerate map (zero scale) inverts to zeros rather than NaN.
    Affine2D inverse() const;
    friend Affine2D operator*(const Affine2D& p, const Affine2D& q);  // p after q
};

enum class Space { Self, World };

// Position, rotation about z (degrees) and scale of an object, local to its parent.
// Every object has exactly one, reached as gameObject.transform(); it is not in the
// object's component list, cannot be destroyed on its own and runs no steps.
//
// World rotation is the sum of the local rotations up the chain (mirroring is the renderers'
// flip, not negative scale). Angles are always reported in [0, 360).
class Transform final : public Component {
  public:
    std::unique_ptr<Component> clone() const override;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    float localEulerZ() const { return localEulerZ_; }
    void setLocalEulerZ(float degrees) { localEulerZ_ = normalizeAngle(degrees); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 worldPosition);
    float eulerZ() const;
    void setEulerZ(float worldDegrees);
    // Product of the scales up the chain (exact unless a rotated parent is scaled unevenly).
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    // Rotation only: directions keep their length.
    Vec3 TransformDirection(Vec3 localDirection) const;
    Vec3 InverseTransformDirection(Vec3 worldDirection) const;
    // The local x and y axes in world space, unit length.
    Vec2 right() const;
    Vec2 up() const;

    // Space::Self moves along the object's own (rotated) axes.
    void Translate(Vec3 delta, Space relativeTo = Space::Self);
    void Rotate(float degrees) { setLocalEulerZ(localEulerZ_ + degrees); }

    Affine2D localMatrix() const;
    Affine2D localToWorld() const;
    Affine2D worldToLocal() const { return localToWorld().inverse(); }

    // Hierarchy shortcuts through the object.
    Transform* parent() const;
    void setParent(Transform* parent, bool keepWorld = false);
    int childCount() const;
    Transform* child(int index) const;
    Transform* find(std::string_view path) const;

  private:
    friend class GameObject;
    friend class World;
    Transform() = default;
    Transform(const Transform&) = default;

    Vec3 localPosition_;
    float localEulerZ_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
