#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A striker of the chimes: struck, it shows its hit look for half a second.
class Puzzle210_Stick : public engine::ComponentT<Puzzle210_Stick> {
  public:
    engine::Handle<engine::GameObject> objStatus_Normal;
    engine::Handle<engine::GameObject> objStatus_Hit;

    // True strikes (and schedules the way back); false shows the normal look.
    void IS_STICK(bool _hit);
    bool isHit() const;

    static void Reflect(engine::TypeBuilder<Puzzle210_Stick>& t);

  private:
    void BackToNormal() { IS_STICK(false); }
};

}  // namespace game
