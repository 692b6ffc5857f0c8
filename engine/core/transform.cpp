/*
 * Works out world placement from local position, rotation and scale by walking up the parent chain
 * on each call. Nothing is cached, so a moved parent shows in the next read. Points go through
 * matrices, while directions use the summed angles and so ignore scale. Hierarchy calls are passed
 * to the owning object.
 */
#include "engine/core/transform.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

Affine2D Affine2D::inverse() const {
    Affine2D r;
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        r.a = r.b = r.c = r.d = r.tx = r.ty = 0.0f;
    } else {
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        // Undoes the move in already inverted axes: scale 2 with tx 6 gives r.a 0.5 and r.tx -3,
        // so 8 maps back to 1.
        r.tx = -(r.a * tx + r.b * ty);
        r.ty = -(r.c * tx + r.d * ty);
    }
    r.sz = sz != 0.0f ? 1.0f / sz : 0.0f;
    r.tz = -r.sz * tz;
    return r;
}

Affine2D operator*(const Affine2D& p, const Affine2D& q) {
    Affine2D r;
    r.a = p.a * q.a + p.b * q.c;
    r.b = p.a * q.b + p.b * q.d;
    r.c = p.c * q.a + p.d * q.c;
    r.d = p.c * q.b + p.d * q.d;
    // q's offset passes through p's axes before p's own offset is added.
    r.tx = p.a * q.tx + p.b * q.ty + p.tx;
    r.ty = p.c * q.tx + p.d * q.ty + p.ty;
    r.sz = p.sz * q.sz;
    r.tz = p.sz * q.tz + p.tz;
    return r;
}

std::unique_ptr<Component> Transform::clone() const {
    // Plain new, since the copy constructor is private and out of make_unique's reach.
    return std::unique_ptr<Component>(new Transform(*this));
}

Affine2D Transform::localMatrix() const {
    const float r = localEulerZ_ * kDeg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    Affine2D m;
    // The columns are the rotated axes times their scale: 90 degrees with scale (2, 3) sends local
    // (1, 0) to about (0, 2).
    m.a = cs * localScale_.x;
    m.b = -sn * localScale_.y;
    m.c = sn * localScale_.x;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.sz = localScale_.z;
    m.tz = localPosition_.z;
    return m;
}

Affine2D Transform::localToWorld() const {
    const Transform* p = parent();
    return p != nullptr ? p->localToWorld() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    // The object's own rotation and scale do not move its origin, so the parent's matrix is
    // enough.
    return p != nullptr ? p->localToWorld().apply(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 worldPosition) {
    const Transform* p = parent();
    localPosition_ = p != nullptr ? p->worldToLocal().apply(worldPosition) : worldPosition;
}

float Transform::eulerZ() const {
    float sum = 0.0f;
    for (const Transform* t = this; t != nullptr; t = t->parent()) sum += t->localEulerZ_;
    return normalizeAngle(sum);
}

void Transform::setEulerZ(float worldDegrees) {
    const Transform* p = parent();
    // Under a parent at 30 degrees, a world angle of 10 gives -20, stored as 340.
    setLocalEulerZ(worldDegrees - (p != nullptr ? p->eulerZ() : 0.0f));
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent(); t != nullptr; t = t->parent()) s = scale(s, t->localScale_);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    return localToWorld().apply(localPoint);
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    return worldToLocal().apply(worldPoint);
}

Vec3 Transform::TransformDirection(Vec3 v) const {
    return {rotate(v.xy(), eulerZ()), v.z};
}

Vec3 Transform::InverseTransformDirection(Vec3 v) const {
    return {rotate(v.xy(), -eulerZ()), v.z};
}

Vec2 Transform::right() const {
    return rotate({1.0f, 0.0f}, eulerZ());
}
Vec2 Transform::up() const {
    return rotate({0.0f, 1.0f}, eulerZ());
}

void Transform::Translate(Vec3 delta, Space relativeTo) {
    // With Space::Self the delta is turned but not scaled, so its length is in world units.
    setPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

Transform* Transform::parent() const {
    // A transform without an owner counts as a root; the hierarchy calls below need the owner to
    // be set.
    GameObject* p = owner_ != nullptr ? owner_->parent() : nullptr;
    return p != nullptr ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    owner_->setParent(parent != nullptr ? &parent->gameObject() : nullptr, keepWorld);
}

int Transform::childCount() const {
    return owner_->childCount();
}

Transform* Transform::child(int index) const {
    GameObject* c = owner_->child(index);
    return c != nullptr ? &c->transform() : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    GameObject* c = owner_->find(path);
    return c != nullptr ? &c->transform() : nullptr;
}

}  // namespace engine
