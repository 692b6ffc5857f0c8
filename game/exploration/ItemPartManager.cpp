/*
 * Lets taps fill a set of parts: Start updates the part manager before the Init hook runs, and a
 * tap plays the touch sound, then either finishes a complete set or offers it the collection data
 * that is ready to use.
 */
#include "game/exploration/ItemPartManager.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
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
        thisPartManager.AddCollectionData(TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE());
    }
}

void ItemPartManager::Reflect(engine::TypeBuilder<ItemPartManager>& t) {
    t.field("thisPartManager", &ItemPartManager::thisPartManager)
        .note(HouseRule::thing().take("thisPartManager.ARRAY_COLLECTION_ITEM_DATA"));
}

}  // namespace game
