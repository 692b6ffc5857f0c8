#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A slot of a sliding board, linked to the slots beside it (none at the board's edge).
class PointPos : public engine::ComponentT<PointPos> {
  public:
    // The numbers are fixed.
    enum class NEIBOUGHT : int { bellow = 0, above = 1, left = 2, right = 3 };

    engine::Handle<engine::Transform> thisTran;
    engine::Handle<PointPos> thisPointPos_Above;
    engine::Handle<PointPos> thisPointPos_Bellow;
    engine::Handle<PointPos> thisPointPos_Right;
    engine::Handle<PointPos> thisPointPos_Left;

    engine::Vec2 vPOS() const;
    // The slot on that side, or none.
    PointPos* GetNeighbour(NEIBOUGHT _side) const;

    void Start() override { thisTran = &transform(); }

    static void Reflect(engine::TypeBuilder<PointPos>& t);
};

}  // namespace game
