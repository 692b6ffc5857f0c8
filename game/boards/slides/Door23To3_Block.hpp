#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

class Door23To3_Group;

// A weight of the weighing door, dropped onto one of its pans.
class Door23To3_Block : public engine::ComponentT<Door23To3_Block> {
  public:
    int iValue = 1;
    engine::Handle<engine::Transform> thisTran;
    // The pan it lies on, or none.
    engine::Handle<Door23To3_Group> thisGroup;

    int iVALUE() const { return iValue; }
    engine::Vec2 vPOS() const;
    // Puts the block there, in the board's plane.
    void vPOS(engine::Vec2 _pos);

    void Awake() override { thisTran = &transform(); }

    static void Reflect(engine::TypeBuilder<Door23To3_Block>& t);
};

}  // namespace game
