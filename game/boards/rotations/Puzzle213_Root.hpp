#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/RotateObj.hpp"

namespace game {

// A turntable of the marble toy: a quarter turn per tap, carrying the marbles it caught.
class Puzzle213_Root : public engine::ComponentT<Puzzle213_Root> {
  public:
    RotateObj thisRotateObj{90.0f};
    engine::Handle<engine::Transform> thisTran;
    // Marbles closer than this to the centre ride along.
    float fDistanceOffset = 1.0f;

    engine::Vec2 vPOS() const;
    bool IS_TURNING() const { return thisRotateObj.isAllowRotate; }

    void Start() override { thisTran = &transform(); }
    void Update() override { thisRotateObj.Advance(); }

    static void Reflect(engine::TypeBuilder<Puzzle213_Root>& t);
};

}  // namespace game
