/*
 * Shows or hides a set of objects according to whether one item has been used. Start takes the
 * state from the player record, and the event handler then changes it as events for that item
 * arrive. Both go through SetAll, so the objects switch together.
 */
#include "game/items/CollectionItemObjTracking.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void CollectionItemObjTracking::Awake() {
    subscriptions.Add(TheEventManager::OnCollectionItem.Subscribe(
        {this, &CollectionItemObjTracking::HandleOnCollectionItem}));
}

// With no item set, the objects start hidden.
void CollectionItemObjTracking::Start() {
    const CollectionItemData* item = thisCollectionItemTrackingData.get();
    SetAll(item != nullptr && item->IS_USED());
}

void CollectionItemObjTracking::OnDestroy() {
    subscriptions.Clear();
}

void CollectionItemObjTracking::HandleOnCollectionItem(
    TheEventManager::COLLECTION_ITEM_EVENTS _action, CollectionItemData* _item) {
    if (_item == nullptr || _item != thisCollectionItemTrackingData.get()) return;
    // An event other than use_item hides the objects, so collecting the item again after its use
    // takes them away.
    SetAll(_action == TheEventManager::COLLECTION_ITEM_EVENTS::use_item);
}

void CollectionItemObjTracking::SetAll(bool _active) {
    for (const auto& entry : objCollectionItem) {
        // Entries whose object is gone are skipped.
        if (engine::GameObject* o = entry.get()) o->setActive(_active);
    }
}

void CollectionItemObjTracking::Reflect(engine::TypeBuilder<CollectionItemObjTracking>& t) {
    t.field("objCollectionItem", &CollectionItemObjTracking::objCollectionItem)
        .field("thisCollectionItemTrackingData",
               &CollectionItemObjTracking::thisCollectionItemTrackingData)
        .note(HouseRule::thing()
                  .show("objCollectionItem")
                  .whenUsed("thisCollectionItemTrackingData"));
}

}  // namespace game
