#pragma once

#include <cmath>

#include "engine/core/math.hpp"

namespace game {

// A rotation about the axis out of the screen as a unit quaternion (w, 0, 0, z), so that
// turns can be eased the way rotations are: normalised linear interpolation on the shorter
// way round.
struct ZRotation {
    float w = 1.0f;
    float z = 0.0f;

    static ZRotation FromDegrees(float _degrees) {
        const float half = _degrees * engine::kDeg2Rad * 0.5f;
        return {std::cos(half), std::sin(half)};
    }
    // In [0, 360).
    float Degrees() const {
        return engine::normalizeAngle(2.0f * std::atan2(z, w) * engine::kRad2Deg);
    }

    friend float Dot(ZRotation _a, ZRotation _b) { return _a.w * _b.w + _a.z * _b.z; }

    // From _a toward _b by _t (not clamped), normalised.
    friend ZRotation Nlerp(ZRotation _a, ZRotation _b, float _t) {
        // q and -q are the same rotation: go the shorter way.
        const float sign = Dot(_a, _b) < 0.0f ? -1.0f : 1.0f;
        ZRotation r{_a.w + (sign * _b.w - _a.w) * _t, _a.z + (sign * _b.z - _a.z) * _t};
        const float length = std::sqrt(r.w * r.w + r.z * r.z);
        if (length < 1e-12f) return _b;
        return {r.w / length, r.z / length};
    }

    // The angle between two rotations in degrees; 0 when they all but coincide.
    friend float AngleBetween(ZRotation _a, ZRotation _b) {
        const float dot = std::fabs(Dot(_a, _b));
        if (dot > 0.999999f) return 0.0f;
        return 2.0f * std::acos(dot < 1.0f ? dot : 1.0f) * engine::kRad2Deg;
    }
};

}  // namespace game
