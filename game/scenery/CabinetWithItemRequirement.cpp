#include "game/scenery/CabinetWithItemRequirement.hpp"

#include "engine/scene/reflect.hpp"
#include "game/exploration/TapRemark.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

void CabinetWithItemRequirement::Start() {
    thisPartOfItemManager.UpdateState();
    if (Closet* closet = thisCloset.get()) closet->Open(thisPartOfItemManager.isComplete());
}

void CabinetWithItemRequirement::TouchMe() {
    if (thisPartOfItemManager.isComplete()) {
        TapRemark::SayDone(gameObject());
        return;
    }
    const int used = thisPartOfItemManager.UsedCount();
    thisPartOfItemManager.AddCollectionData(
        TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE());
    if (thisPartOfItemManager.isComplete())
        SetFinish();
    else if (thisPartOfItemManager.UsedCount() == used)
        scenery::SayWhyNot(gameObject());
}

void CabinetWithItemRequirement::SetFinish() {
    if (!thisPartOfItemManager.isComplete() || !thisCloset) {
        scenery::SayWhyNot(gameObject());
        return;
    }
    Toggle();
}

void CabinetWithItemRequirement::Reflect(engine::TypeBuilder<CabinetWithItemRequirement>& t) {
    t.field("thisPartOfItemManager", &CabinetWithItemRequirement::thisPartOfItemManager);
}

}  // namespace game
