#pragma once

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/items/ThePartOfItemManager.hpp"
#include "game/scenery/CabinetWithNothing.hpp"

namespace game {

// Furniture locked by one or more keys. The touch that uses the last key only shows it in the
// lock; the next one opens.
class CabinetWithKey : public engine::ComponentT<CabinetWithKey, CabinetWithNothing> {
  public:
    ThePartOfItemManager thisKeyManager;
    engine::Handle<engine::AudioClip> auCanNotOpen;

    void Start() override;
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<CabinetWithKey>& t);
};

}  // namespace game
