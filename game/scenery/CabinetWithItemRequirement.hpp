#pragma once

#include "engine/scene/reflect_fwd.hpp"
#include "game/items/ThePartOfItemManager.hpp"
#include "game/scenery/CabinetWithNothing.hpp"

namespace game {

// Furniture that opens, for good, on the touch that uses the last of its items (the fuse box
// takes a fuse and a lever). It is closed exactly while an item is missing.
class CabinetWithItemRequirement
    : public engine::ComponentT<CabinetWithItemRequirement, CabinetWithNothing> {
  public:
    ThePartOfItemManager thisPartOfItemManager;

    void Start() override;
    // Through the item's tap path (interface and close-up first); no touch sound.
    void TouchMe() override;
    void SetFinish();

    static void Reflect(engine::TypeBuilder<CabinetWithItemRequirement>& t);
};

}  // namespace game
