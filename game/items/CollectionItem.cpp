#include "game/items/CollectionItem.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/items/ItemScreen.hpp"

namespace game {

void CollectionItem::Awake() {
    const CollectionItemData* data = DATA();
    if (data != nullptr && data->IS_COLLECTED()) engine::Destroy(gameObject());
}

void CollectionItem::Collect() {
    CollectionItemData* data = DATA();
    if (data == nullptr) return;
    TheEventManager::PostCollectionItemEvent(
        TheEventManager::COLLECTION_ITEM_EVENTS::collect_new_item, data);
    if (ItemScreen* screen = ItemScreen::Current()) screen->ShowItemName(data->strName);
}

void CollectionItem::Use() {
    if (CollectionItemData* data = DATA())
        TheEventManager::PostCollectionItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS::use_item,
                                                 data);
}

void CollectionItem::HandleTap() {
    if (DATA() == nullptr) return;
    Collect();
    engine::Destroy(gameObject());
}

void CollectionItem::Reflect(engine::TypeBuilder<CollectionItem>& t) {
    t.field("_data", &CollectionItem::_data)
        .method("Collect", &CollectionItem::Collect)
        .note(HouseRule::thing().give("_data"));
}

}  // namespace game
