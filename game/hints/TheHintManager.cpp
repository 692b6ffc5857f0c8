#include "game/hints/TheHintManager.hpp"

#include "engine/scene/reflect.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/hints/TheHintsInRoom.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace game {

namespace {

using ACTION = TheEventManager::COLLECTION_ITEM_EVENTS;

HintData* FirstAvailable(const std::vector<engine::Handle<HintData>>& _hints) {
    // List order is priority: the first available hint wins.
    for (const auto& entry : _hints) {
        HintData* hint = entry.get();
        if (hint != nullptr && hint->IS_AVAILABLE()) return hint;
    }
    return nullptr;
}

}  // namespace

// --- ShowedHintManager ---

void TheHintManager::ShowedHintManager::Init(const std::vector<engine::Handle<HintData>>& _all) {
    // Follows the order of the full list, not of buying. It appends without clearing, so a second
    // call would list the hints twice.
    for (const auto& entry : _all) {
        const HintData* hint = entry.get();
        if (hint != nullptr && hint->isShowed()) _list->push_back(entry);
    }
}

HintData* TheHintManager::ShowedHintManager::GetNextHint() {
    if (_list->empty()) return nullptr;
    ++iIndex;
    // With 3 hints, index 1 moves to 2, while 2 moves to 3 and wraps to 0.
    if (iIndex >= iTotalItem()) iIndex = 0;
    return (*_list)[static_cast<std::size_t>(iIndex)].get();
}

HintData* TheHintManager::ShowedHintManager::GetPreHint() {
    if (_list->empty()) return nullptr;
    // Index 0 steps back to the last entry, as does an index past the end of a list that has
    // shrunk: with 3 hints, 0 gives 2 and 2 gives 1.
    if (iIndex <= 0 || iIndex >= iTotalItem()) {
        iIndex = iTotalItem() - 1;
    } else {
        --iIndex;
    }
    return (*_list)[static_cast<std::size_t>(iIndex)].get();
}

// --- the manager ---

void TheHintManager::Awake() {
    MySingleton::Awake();
}

// Listening while enabled, so a manager switched off and on again still retires hints.
void TheHintManager::OnEnable() {
    // A duplicate manager must not subscribe, or item events would be handled twice.
    if (isDestroyed() || GetInstance() != this) return;
    subscriptions.Add(TheEventManager::OnCollectionItem.Subscribe(
        {this, &TheHintManager::HandleOnCollectionItem}));
}

void TheHintManager::Start() {
    thisShowedHintManager.Init(LIST_HINT_DATA);
}

void TheHintManager::OnDisable() {
    subscriptions.Clear();
}

// Searches the nearest source first: hints of the current room, then those for using collected
// items, then the full list.
HintData* TheHintManager::GetNewHint() const {
    const TheRoomManager* rooms = TheRoomManager::GetInstance();
    const Room* room = rooms != nullptr ? rooms->CURRENT_ROOM() : nullptr;
    if (const TheHintsInRoom* inRoom =
            room != nullptr ? room->getComponent<TheHintsInRoom>() : nullptr) {
        if (HintData* hint = FirstAvailable(inRoom->LIST_HINTS())) {
            TheDataManager::DebugLog("New hint from active-room!");
            return hint;
        }
    }
    if (const TheCollectionItemManager* items = TheCollectionItemManager::GetInstance()) {
        // Finding hints of what is held are never offered: the item is found.
        for (const auto& entry : *items->thisThePlayerCollectionItem.MAIN_LIST()) {
            const CollectionItemData* item = entry.get();
            HintData* hint = item != nullptr ? item->thisHint_Using.get() : nullptr;
            if (hint != nullptr && hint->IS_AVAILABLE()) {
                TheDataManager::DebugLog("New hint from collected-items");
                return hint;
            }
        }
    }
    if (HintData* hint = FirstAvailable(LIST_HINT_DATA)) {
        TheDataManager::DebugLog("New hint from all-list");
        return hint;
    }
    return nullptr;
}

void TheHintManager::HandleOnCollectionItem(ACTION _action, CollectionItemData* _item) {
    if (_item == nullptr) return;
    HintData* finding = _item->thisHint_Finding.get();
    HintData* using_ = _item->thisHint_Using.get();
    // A hint with steps still to buy is retired too, or its later steps would go on being
    // offered for something done; a fully bought one keeps its state.
    if (_action == ACTION::collect_new_item) {
        if (finding != nullptr && finding->HAS_STEPS_LEFT()) finding->isSkip(true);
        if (using_ != nullptr && using_->HAS_STEPS_LEFT() && using_->isSkip())
            using_->isSkip(false);
    } else if (_action == ACTION::use_item) {
        if (using_ != nullptr && using_->HAS_STEPS_LEFT()) using_->isSkip(true);
    }
}

void TheHintManager::Reflect(engine::TypeBuilder<TheHintManager>& t) {
    // The paging list is not registered, since Start builds it.
    t.field("isDontDestroyMe", &TheHintManager::isDontDestroyMe)
        .field("LIST_HINT_DATA", &TheHintManager::LIST_HINT_DATA)
        .note(HouseRule::inert("chooses hints"));
}

}  // namespace game
