/*
 * Hit testing for 2D colliders, and the bookkeeping of which ones are live. Colliders join and
 * leave the world's list as they are enabled and disabled, with removals put off while a batch
 * runs. Tests build a fresh WorldShape from the object's transform, so a moved object needs no
 * update call here. Point queries walk the list, filter by state and layer, then sort the hits
 * from front to back.
 */
#include "engine/core/physics2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

// Even-odd rule, so concave outlines work.
bool polygonContains(const std::vector<Vec2>& pts, Vec2 p) {
    if (pts.size() < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2 a = pts[i], b = pts[j];
        // An edge counts only if its ends lie on different sides of p's height, a corner at that
        // very height being taken as below. An outline passing through such a corner is thus
        // counted once, and the divisor b.y - a.y cannot be zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            // Flips for each crossing to the right of p. In the square from (0, 0) to (2, 2), the
            // point (1, 1) has crossings at x = 2 and x = 0; only the first flips, so it is
            // inside.
            if (p.x < xCross) inside = !inside;
        }
    }
    return inside;
}

// Twice the signed area of the triangle: positive when c lies left of the line from a to b, zero
// when all three are in line.
float orient(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - a);
}

// Only a bounding-box test, so p must already be known to lie on the line through a and b.
bool onSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool segmentsIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    const float d1 = orient(q1, q2, p1), d2 = orient(q1, q2, p2);
    const float d3 = orient(p1, p2, q1), d4 = orient(p1, p2, q2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Touching ends and overlapping collinear segments give a zero above and are caught here.
    return (d1 == 0 && onSegment(q1, q2, p1)) || (d2 == 0 && onSegment(q1, q2, p2)) ||
           (d3 == 0 && onSegment(p1, p2, q1)) || (d4 == 0 && onSegment(p1, p2, q2));
}

float segmentDistance(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 ab = b - a;
    const float len2 = ab.sqrLength();
    // The projection of p onto the segment, clamped to its ends; a segment of zero length uses a
    // and avoids dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return distance(a + ab * t, p);
}

bool circlePolygon(const WorldShape& circle, const WorldShape& poly) {
    if (poly.points.size() < 3) return false;
    if (polygonContains(poly.points, circle.center)) return true;
    for (std::size_t i = 0, j = poly.points.size() - 1; i < poly.points.size(); j = i++)
        if (segmentDistance(poly.points[j], poly.points[i], circle.center) <= circle.radius)
            return true;
    return false;
}

bool polygonPolygon(const WorldShape& a, const WorldShape& b) {
    if (a.points.size() < 3 || b.points.size() < 3) return false;
    // If no edges cross, one outline lies wholly inside or wholly outside the other, so one corner
    // of each settles containment.
    if (polygonContains(b.points, a.points.front()) || polygonContains(a.points, b.points.front()))
        return true;
    for (std::size_t i = 0, j = a.points.size() - 1; i < a.points.size(); j = i++)
        for (std::size_t k = 0, l = b.points.size() - 1; k < b.points.size(); l = k++)
            if (segmentsIntersect(a.points[j], a.points[i], b.points[l], b.points[k])) return true;
    return false;
}

// Position of an object in hierarchy order: scene, then sibling indices from the root down.
std::vector<int> hierarchyKey(World& world, const GameObject& o) {
    std::vector<int> key;
    for (const GameObject* p = &o; p != nullptr; p = p->parent()) key.push_back(p->siblingIndex());
    // Persistent scenes and objects without a scene keep 0 and sort before the rest. In the second
    // listed scene, child 0 of root 3 gets the key 2, 3, 0.
    int sceneIndex = 0;
    if (o.scene() != nullptr && !o.scene()->isPersistent()) {
        const auto scenes = world.scenes();
        const auto it = std::find(scenes.begin(), scenes.end(), o.scene());
        sceneIndex = 1 + static_cast<int>(it - scenes.begin());
    }
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

bool WorldShape::contains(Vec2 p) const {
    if (isCircle) return (p - center).sqrLength() <= radius * radius;
    return polygonContains(points, p);
}

bool WorldShape::overlaps(const WorldShape& other) const {
    if (isCircle && other.isCircle) return distance(center, other.center) <= radius + other.radius;
    if (isCircle) return circlePolygon(*this, other);
    if (other.isCircle) return circlePolygon(other, *this);
    return polygonPolygon(*this, other);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        // The first body found going up decides: a disabled or unsimulated one ends the search
        // with nullptr, even if an ancestor has an active body.
        if (Rigidbody2D* rb = o->getComponent<Rigidbody2D>())
            return rb->enabled() && rb->simulated ? rb : nullptr;
    }
    return nullptr;
}

void Collider2D::engineEnable() {
    World& w = world();
    if (w.batchingColliders_) {
        // Taken out earlier in this batch but not yet gone from the list: it stays.
        const auto it = std::find(w.collidersLeaving_.begin(), w.collidersLeaving_.end(), this);
        // Dropping the pending removal keeps the existing entry; appending as well would list the
        // collider twice.
        if (it != w.collidersLeaving_.end()) {
            w.collidersLeaving_.erase(it);
            return;
        }
    }
    w.colliders_.push_back(this);
}

void Collider2D::engineDisable() {
    World& w = world();
    if (w.batchingColliders_) {
        w.collidersLeaving_.push_back(this);  // one pass over the list at the end of the batch
        return;
    }
    std::erase(w.colliders_, this);
}

WorldShape BoxCollider2D::worldShape() const {
    const Affine2D m = transform().localToWorld();
    const Vec2 h = size * 0.5f;
    WorldShape s;
    // Corners go around the box in order, since neighbouring points form the edges. Adding offset
    // before the transform makes it turn and scale with the object.
    for (const Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        s.points.push_back(m.apply(Vec3(offset + corner)).xy());
    return s;
}

WorldShape CircleCollider2D::worldShape() const {
    const Transform& t = transform();
    const Vec3 ls = t.lossyScale();
    WorldShape s;
    s.isCircle = true;
    s.center = t.TransformPoint(Vec3(offset)).xy();
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5. The
    // absolute values keep a mirrored object's radius positive.
    s.radius = radius * std::max(std::fabs(ls.x), std::fabs(ls.y));
    return s;
}

WorldShape PolygonCollider2D::worldShape() const {
    const Affine2D m = transform().localToWorld();
    WorldShape s;
    s.points.reserve(points.size());
    for (const Vec2 p : points) s.points.push_back(m.apply(Vec3(offset + p)).xy());
    return s;
}

namespace Physics2D {

std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 point, std::uint32_t layerMask) {
    struct Hit {
        Collider2D* collider;
        float z;
        std::vector<int> order;
    };
    std::vector<Hit> hits;
    for (Collider2D* c : world.colliders()) {
        if (!c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject().layer();
        // The shift needs a layer from 0 to 31.
        if ((layerMask & (1u << layer)) == 0) continue;
        if (c->containsPoint(point)) hits.push_back({c, c->transform().position().z, {}});
    }
    if (hits.size() > 1) {
        for (auto& h : hits) h.order = hierarchyKey(world, h.collider->gameObject());
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            if (a.z != b.z) return a.z < b.z;
            // A parent's key is a prefix of its child's and so compares lower, which puts the
            // child in front at equal z.
            return a.order > b.order;
        });
    }
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const auto& h : hits) out.push_back(h.collider);
    return out;
}

Collider2D* OverlapPoint(World& world, Vec2 point, std::uint32_t layerMask) {
    const auto all = OverlapPointAll(world, point, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Physics2D

}  // namespace engine
