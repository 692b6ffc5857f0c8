/*
 * Makes a closet follow one item's used flag. Awake subscribes to item events, Start sets the
 * first state, and a matching use event schedules UpdateClosetState, which reads the flag afresh
 * instead of relying on the event.
 */
#include "game/scenery/ClosetWithCollectionItemTracking.hpp"

#include "engine/scene/reflect.hpp"

namespace game {

void ClosetWithCollectionItemTracking::Awake() {
    subscriptions.Add(TheEventManager::OnCollectionItem.Subscribe(
        {this, &ClosetWithCollectionItemTracking::HandleOnCollectionItem}));
}

void ClosetWithCollectionItemTracking::Start() {
    UpdateClosetState();
}

void ClosetWithCollectionItemTracking::OnDisable() {
    // Drops an update still waiting out its delay when the component is disabled.
    CancelInvoke();
}

void ClosetWithCollectionItemTracking::HandleOnCollectionItem(
    TheEventManager::COLLECTION_ITEM_EVENTS _action, CollectionItemData* _item) {
    if (_action != TheEventManager::COLLECTION_ITEM_EVENTS::use_item) return;
    // Items are compared by address. The null test comes first so that an unset handle cannot
    // match an event without an item.
    if (_item == nullptr || _item != thisCollectionItemData.get()) return;
    Invoke(&ClosetWithCollectionItemTracking::UpdateClosetState, 0.5f);
}

void ClosetWithCollectionItemTracking::UpdateClosetState() {
    Closet* closet = thisFinalCloset.get();
    const CollectionItemData* item = thisCollectionItemData.get();
    // With either handle unset, the closet keeps its present look.
    if (closet == nullptr || item == nullptr) return;
    closet->Open(item->IS_USED());
}

void ClosetWithCollectionItemTracking::Reflect(
    engine::TypeBuilder<ClosetWithCollectionItemTracking>& t) {
    t.field("thisCollectionItemData", &ClosetWithCollectionItemTracking::thisCollectionItemData)
        .field("thisFinalCloset", &ClosetWithCollectionItemTracking::thisFinalCloset);
}

}  // namespace game
