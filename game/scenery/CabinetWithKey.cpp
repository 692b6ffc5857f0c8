#include "game/scenery/CabinetWithKey.hpp"

#include "engine/scene/reflect.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

void CabinetWithKey::Start() {
    thisKeyManager.UpdateState();
}

void CabinetWithKey::TouchMe() {
    if (thisKeyManager.isComplete()) {
        Toggle();
        return;
    }
    thisKeyManager.AddCollectionData(TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE());
    if (!thisKeyManager.isComplete()) scenery::SayWhyNot(gameObject());
    scenery::PlayClip(auCanNotOpen);
}

void CabinetWithKey::Reflect(engine::TypeBuilder<CabinetWithKey>& t) {
    t.field("thisKeyManager", &CabinetWithKey::thisKeyManager)
        .field("auCanNotOpen", &CabinetWithKey::auCanNotOpen);
}

}  // namespace game
