#include "game/exploration/ItemPartManager.hpp"

#include "engine/scene/reflect.hpp"
#include "engine/scene/words.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/TapRemark.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace game {

void ItemPartManager::Start() {
    thisPartManager.UpdateState();
    Init();
}

void ItemPartManager::TouchMe() {
    Item::TouchMe();
    if (isComplete()) {
        FinishCollection();
    } else {
        const int used = thisPartManager.UsedCount();
        thisPartManager.AddCollectionData(TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE());
        // Nothing it needs was in the hand: say what is missing.
        if (thisPartManager.UsedCount() == used)
            TapRemark::Say(gameObject(), engine::tr("note.missing", "Something is missing."));
    }
}

void ItemPartManager::Reflect(engine::TypeBuilder<ItemPartManager>& t) {
    t.field("thisPartManager", &ItemPartManager::thisPartManager)
        .note(HouseRule::thing().take("thisPartManager.ARRAY_COLLECTION_ITEM_DATA"));
}

}  // namespace game
