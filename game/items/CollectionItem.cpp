/*
 * Turns an item lying in a room into item events. Awake removes the object when its item is
 * already collected, otherwise it may swap in the placed look. A tap runs Collect, which posts the
 * event and has the current screen show the name, and then destroys the object.
 */
#include "game/items/CollectionItem.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/items/ItemScreen.hpp"

namespace game {

void CollectionItem::Awake() {
    const CollectionItemData* data = DATA();
    if (data == nullptr) return;
    // A used item counts as collected too, so one that has left the inventory doesn't reappear
    // here.
    if (data->IS_COLLECTED()) {
        engine::Destroy(gameObject());
        return;
    }
    // Lying about, an item shows its placed look where it has one; the bar keeps the icon.
    if (data->_sprIcon_Placed)
        if (auto* renderer = gameObject().getComponent<engine::SpriteRenderer>())
            renderer->sprite = data->_sprIcon_Placed;
}

void CollectionItem::Collect() {
    CollectionItemData* data = DATA();
    if (data == nullptr) return;
    TheEventManager::PostCollectionItemEvent(
        TheEventManager::COLLECTION_ITEM_EVENTS::collect_new_item, data);
    // With no current screen the event is still posted; just the name is left out.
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
    // Collect leaves the object in place, so the tap has to remove it.
    engine::Destroy(gameObject());
}

void CollectionItem::Reflect(engine::TypeBuilder<CollectionItem>& t) {
    t.field("_data", &CollectionItem::_data)
        .method("Collect", &CollectionItem::Collect)
        .note(HouseRule::thing().give("_data"));
}

}  // namespace game
