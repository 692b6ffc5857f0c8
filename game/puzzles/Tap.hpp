#pragma once

#include "engine/core/math.hpp"

namespace game {

// A release this close to its press, in world units, is a tap rather than a drag. One figure
// for every board, so a tap feels the same wherever the player meets it.
inline constexpr float kTapWithin = 0.2f;

inline bool IsTap(engine::Vec2 pressAt, engine::Vec2 releaseAt) {
    return (releaseAt - pressAt).length() < kTapWithin;
}

}  // namespace game
