/*
 * Plain value types for 2D and 3D vectors, colours and rectangles, with the helpers that work on
 * them. A Vec2 turns into a Vec3 implicitly but not the other way, so a call mixing the two picks
 * the 3D overload. The operators work per component and do not check for zero divisors or NaN;
 * normalizing and the stepping functions guard their own divisions. Angles are in degrees and
 * become radians just where the trigonometric functions need them.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// Declared ahead because Vec2 names it in a constructor, while Vec3 in turn needs the complete
// Vec2.
struct Vec3;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z; explicit so that a 3D position is never flattened by accident.
    constexpr explicit Vec2(const Vec3& v);

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 one() { return {1.0f, 1.0f}; }
    static constexpr Vec2 up() { return {0.0f, 1.0f}; }
    static constexpr Vec2 right() { return {1.0f, 0.0f}; }

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrLength() const { return x * x + y * y; }
    // Zero stays zero rather than becoming NaN.
    Vec2 normalized() const {
        // The cut-off is a small length, not exact zero: a vector of 1e-6 or shorter also comes
        // back as zero, so callers must be ready for a result without a direction.
        const float l = length();
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vec2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    // Exact comparison per component; after arithmetic, use approximately on the components
    // instead.
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D point is a 3D point at z = 0 (or the z given).
    constexpr Vec3(Vec2 v, float z_ = 0.0f)
        : x(v.x), y(v.y), z(z_) {}  // NOLINT: implicit on purpose

    static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        const float l = length();
        return l > 1e-6f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vec3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

// Stands below Vec3 because it reads Vec3's members, which needs the complete type.
constexpr Vec2::Vec2(const Vec3& v) : x(v.x), y(v.y) {}

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// z of the 3D cross product: positive when b is counter-clockwise of a.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float length(Vec2 v) {
    return v.length();
}
inline float length(Vec3 v) {
    return v.length();
}
inline Vec2 normalized(Vec2 v) {
    return v.normalized();
}
inline Vec3 normalized(Vec3 v) {
    return v.normalized();
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}
// Component-wise product.
constexpr Vec2 scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// NaN fails both comparisons and comes back unchanged.
constexpr float clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}
// t is clamped to [0, 1].
constexpr float lerp(float a, float b, float t) {
    // Clamping stops extrapolation: lerp(10, 20, 1.5) gives 20, while lerpUnclamped gives 25.
    return a + (b - a) * clamp01(t);
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * clamp01(t);
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}
// Values of t outside [0, 1] run past the ends: t = -0.5 between 10 and 20 gives 5.
constexpr float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Moves current towards target by at most maxDelta and never overshoots.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float d = target - current;
    // The last step returns target itself rather than a sum, so repeated calls end on it exactly:
    // from 2 to 10 by 3 gives 5, 8, 10. A negative maxDelta moves away from target.
    if ((d >= 0.0f ? d : -d) <= maxDelta) return target;
    return current + (d > 0.0f ? maxDelta : -maxDelta);
}
inline Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    const Vec2 d = target - current;
    const float l = d.length();
    // With a negative maxDelta the first test fails even at the target, so zero length is tested
    // too, before the division. From (0, 0) to (3, 4) by 2.5, the length is 5 and the result (1.5,
    // 2).
    if (l <= maxDelta || l == 0.0f) return target;
    return current + d / l * maxDelta;
}
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 d = target - current;
    const float l = d.length();
    if (l <= maxDelta || l == 0.0f) return target;
    return current + d / l * maxDelta;
}

// An angle in degrees brought into [0, 360): -90 gives 270, 725 gives 5.
inline float normalizeAngle(float degrees) {
    // fmod keeps the sign of its first argument, so -450 leaves -90 here and the next line lifts
    // it to 270.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // fmod of a tiny negative number plus 360 rounds to 360 in float.
    return a >= 360.0f ? 0.0f : a;
}
// Shortest signed difference from a to b, in (-180, 180].
inline float deltaAngle(float a, float b) {
    // From 350 to 10 the raw -340 becomes 20; from 10 to 350 the 340 becomes -20. Exactly opposite
    // angles give +180 in either direction.
    float d = normalizeAngle(b - a);
    return d > 180.0f ? d - 360.0f : d;
}
// The tolerance is absolute while both values are within 1 of zero and relative beyond: with the
// default eps, 0.00001 near 0 but about 0.01 near 1000. NaN matches nothing.
inline bool approximately(float a, float b, float eps = 1e-5f) {
    return std::fabs(a - b) <= eps * std::max({1.0f, std::fabs(a), std::fabs(b)});
}
// v turned counter-clockwise by degrees.
inline Vec2 rotate(Vec2 v, float degrees) {
    const float r = degrees * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Channels in [0, 1]; the default is opaque white so that an untouched tint changes nothing.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Black underneath, so blending from clear to white passes through grey; starting from the
    // colour's own withAlpha(0) keeps its hue.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is scaled as well, and nothing is clamped: white times 0.5 is half-transparent grey,
    // white times 2 has channels of 2.
    friend constexpr Color operator*(Color c, float s) {
        return {c.r * s, c.g * s, c.b * s, c.a * s};
    }
    // Tinting: channel-wise product.
    friend constexpr Color operator*(Color c, Color d) {
        return {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color lerp(Color a, Color b, float t) {
    // Clamped once for the four channels; alpha is blended on its own, without weighting the
    // colour by it.
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    // The edge is derived from x, so moving only the left edge means changing both x and width.
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Lower and left edges are inside, upper and right edges are not.
    constexpr bool contains(Vec2 p) const {
        // With half-open edges, rectangles side by side do not both claim a point: of 0..2 and
        // 2..4, x = 2 falls in the second. A zero or negative size contains nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool overlaps(const Rect& o) const {
        // Strict comparisons, so rectangles that merely share an edge do not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
