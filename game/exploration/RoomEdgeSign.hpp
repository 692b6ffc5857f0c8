#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The marks at the screen's edges that say the room goes on that way: each shows while the
// current room's camera can still follow Mira further to its side.
class RoomEdgeSign : public engine::ComponentT<RoomEdgeSign> {
  public:
    engine::Handle<engine::GameObject> objLeft;
    engine::Handle<engine::GameObject> objRight;

    void OnEnable() override;
    void LateUpdate() override;
    // Whether the room shown now goes on to the left and to the right of the view.
    static bool RoomGoesOn(bool _right);

    static void Reflect(engine::TypeBuilder<RoomEdgeSign>& t);
};

}  // namespace game
