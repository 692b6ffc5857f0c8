#pragma once

#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/Item.hpp"
#include "game/scenery/Closet.hpp"

namespace game {

// Furniture that opens and closes freely: each touch toggles its closet.
class CabinetWithNothing : public engine::ComponentT<CabinetWithNothing, Item> {
  public:
    engine::Handle<Closet> thisCloset;

    Closet* THIS_CLOSET() const { return thisCloset.get(); }
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<CabinetWithNothing>& t);

  protected:
    // Toggles the closet, if there is one.
    void Toggle();
};

}  // namespace game
