#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace game {

// A grid cell's place: its column and row and the object that stands there.
class GamePoint {
  public:
    int ix = 0;
    int iy = 0;
    engine::Handle<engine::Transform> thisTran;

    int iX() const { return ix; }
    int iY() const { return iy; }
    engine::Vec2 vPOS() const {
        const engine::Transform* t = thisTran.get();
        return t != nullptr ? t->position().xy() : engine::Vec2{};
    }
    engine::Vec2 vLOCAL_POS() const {
        const engine::Transform* t = thisTran.get();
        return t != nullptr ? t->localPosition().xy() : engine::Vec2{};
    }
};

}  // namespace game
