#include "game/items/ThePartOfItemManager.hpp"

#include "game/core/TheEventManager.hpp"

namespace game {

engine::GameObject* ThePartOfItemManager::Part(std::size_t _index) const {
    // The parts list may be shorter than the item list, so an index past its end gives null, just
    // as an empty handle does.
    return _index < ARRAY_OBJ_PART_OF_ITEM.size() ? ARRAY_OBJ_PART_OF_ITEM[_index].get() : nullptr;
}

void ThePartOfItemManager::UpdateState() {
    for (std::size_t i = 0; i < ARRAY_COLLECTION_ITEM_DATA.size(); ++i) {
        const CollectionItemData* item = ARRAY_COLLECTION_ITEM_DATA[i].get();
        if (engine::GameObject* part = Part(i)) part->setActive(item != nullptr && item->IS_USED());
    }
}

int ThePartOfItemManager::UsedCount() const {
    int used = 0;
    for (const auto& entry : ARRAY_COLLECTION_ITEM_DATA) {
        const CollectionItemData* item = entry.get();
        if (item != nullptr && item->IS_USED()) ++used;
    }
    return used;
}

bool ThePartOfItemManager::isComplete() const {
    for (const auto& entry : ARRAY_COLLECTION_ITEM_DATA) {
        // A missing definition is skipped, as every missing reference is.
        const CollectionItemData* item = entry.get();
        if (item != nullptr && !item->IS_USED()) return false;
    }
    return true;
}

void ThePartOfItemManager::AddCollectionData(CollectionItemData* _itemFromPlayer) {
    if (ARRAY_COLLECTION_ITEM_DATA.empty() || _itemFromPlayer == nullptr) return;
    // A copy: handlers of use_item may change the target.
    const auto needed = ARRAY_COLLECTION_ITEM_DATA;
    for (std::size_t i = 0; i < needed.size(); ++i) {
        // The loop goes on after a match: an item listed at entries 0 and 2 posts use_item twice
        // and shows both parts.
        if (needed[i].get() != _itemFromPlayer) continue;
        TheEventManager::PostCollectionItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS::use_item,
                                                 _itemFromPlayer);
        if (engine::GameObject* part = Part(i)) part->setActive(true);
    }
}

}  // namespace game
