#include "game/items/TheCollectionItemManager.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/items/CollectionItemUI.hpp"
#include "game/items/ItemScreen.hpp"

namespace game {

namespace {

using ACTION = TheEventManager::COLLECTION_ITEM_EVENTS;

// Does nothing while no screen is current.
void RebuildBar() {
    if (ItemScreen* screen = ItemScreen::Current()) screen->InventoryBar().UpdateUI();
}

}  // namespace

// Empty entries are skipped. The list pointer is used without a test, so it must be set before
// this is called.
CollectionItemData* CollectionItemList::Get(std::string_view _id) const {
    for (const auto& entry : *_list) {
        CollectionItemData* item = entry.get();
        if (item != nullptr && item->strId == _id) return item;
    }
    return nullptr;
}

void TheCollectionItemManager::ThePlayerCollectionItem::HandleOnCollectionItem(
    ACTION _action, CollectionItemData* _item) {
    if (_item == nullptr) return;
    const engine::Handle<CollectionItemData> item(_item);
    if (_action == ACTION::collect_new_item) {
        // An item already carried is not added again and makes no sound.
        if (!isContains(item)) {
            AddItem(item);
            _item->PlayCollectingSound();
        }
    } else if (_action == ACTION::use_item) {
        // A reusable item stays here and still enters the used registry, so it can be in both at
        // once.
        if (isContains(item) && _item->isOnlyOneTimeToUse) RemoveItem(item);
    }
    // Runs even when the inventory did not change. The rebuild empties the buttons, so the chosen
    // item is dropped after a reusable item is used, too.
    RebuildBar();
}

void TheCollectionItemManager::TheCollectionItemUsed::HandleOnCollectionItem(
    ACTION _action, CollectionItemData* _item) {
    if (_item == nullptr) return;
    const engine::Handle<CollectionItemData> item(_item);
    if (_action == ACTION::collect_new_item) {
        // An item collected again no longer counts as used, so its next use is registered anew,
        // with its sound.
        RemoveItem(item);
    } else if (_action == ACTION::use_item && !isContains(item)) {
        // The inventory isn't consulted, so an item that was never carried can be registered too.
        // Using a reusable item again adds nothing and stays silent.
        AddItem(item);
        _item->PlayUsingSound();
    }
}

// The choice is read from the bar at each call; this manager keeps no copy of it.
CollectionItemData* TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE() {
    ItemScreen* screen = ItemScreen::Current();
    return screen != nullptr ? screen->InventoryBar().GetCurrentCollectionDataToChoosed() : nullptr;
}

void TheCollectionItemManager::Awake() {
    subscriptions.Add(
        TheEventManager::OnGameEvent.Subscribe({this, &TheCollectionItemManager::HandleGameEvent}));
    MySingleton::Awake();
    // The base Awake can leave this object destroyed. The subscription made above must then go,
    // and neither the item handlers nor Init may be set up.
    if (isDestroyed()) {
        subscriptions.Clear();
        return;
    }
    // Both handlers are bound to members of this object, so these subscriptions must not outlive
    // it.
    subscriptions.Add(TheEventManager::OnCollectionItem.Subscribe(
        {&thisThePlayerCollectionItem, &ThePlayerCollectionItem::HandleOnCollectionItem}));
    subscriptions.Add(TheEventManager::OnCollectionItem.Subscribe(
        {&thisTheCollectionItemUsed, &TheCollectionItemUsed::HandleOnCollectionItem}));
    Invoke(&TheCollectionItemManager::Init, 0.3f);
}

// Needs the registry of all items to be filled already, because the record holds ids and not
// definitions.
void TheCollectionItemManager::Init() {
    const TheDataManager* data = TheDataManager::GetInstance();
    if (data == nullptr) return;
    for (const std::string& id : data->PLAYER_DATA.ListPlayerCollectionItem) {
        // An id with no matching definition is skipped and the rest still load.
        if (CollectionItemData* item = thisTheCollectionItemOnGame.Get(id))
            thisThePlayerCollectionItem.AddItem(item);
    }
    for (const std::string& id : data->PLAYER_DATA.ListPlayerUsedItem) {
        if (CollectionItemData* item = thisTheCollectionItemOnGame.Get(id))
            thisTheCollectionItemUsed.AddItem(item);
    }
}

// A reset empties what the player carries and has used; the registry of all definitions stays, as
// Init looks ids up in it.
void TheCollectionItemManager::HandleGameEvent(TheEventManager::GAME_EVENTS _event) {
    if (_event != TheEventManager::GAME_EVENTS::reset_game) return;
    thisThePlayerCollectionItem.ClearList();
    thisTheCollectionItemUsed.ClearList();
}

void TheCollectionItemManager::OnDestroy() {
    subscriptions.Clear();
}

void TheCollectionItemManager::Reflect(engine::TypeBuilder<TheCollectionItemManager>& t) {
    t.field("isDontDestroyMe", &TheCollectionItemManager::isDontDestroyMe)
        .field("thisTheCollectionItemOnGame",
               &TheCollectionItemManager::thisTheCollectionItemOnGame)
        .field("thisThePlayerCollectionItem",
               &TheCollectionItemManager::thisThePlayerCollectionItem)
        .field("thisTheCollectionItemUsed", &TheCollectionItemManager::thisTheCollectionItemUsed)
        .note(HouseRule::inert("the item registries"));
}

}  // namespace game

namespace engine {

namespace {

// A registry as the plain list it holds: read, written and walked as that list.
template <class Registry>
class RegistryType final : public ValueType {
    using List = typename Registry::List;

  public:
    // Reports itself as a list but carries the registry's own type id, so the three registries
    // remain distinct types.
    RegistryType() : ValueType(ValueKind::List, typeid(Registry)) {}
    std::string describe(const TypeRegistry& r) const override { return list().describe(r); }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        list().read(of(v), j, at, ctx);
    }
    // The const is cast away just to share of(), which hands out a writable list.
    Json write(const void* v, const WriteContext& ctx) const override {
        return list().write(of(const_cast<void*>(v)), ctx);
    }
    const ValueType* elementType() const override { return list().elementType(); }
    std::size_t size(const void* v) const override { return list().size(of(const_cast<void*>(v))); }
    void* element(void* v, std::size_t i) const override { return list().element(of(v), i); }

  private:
    static const ValueType& list() { return valueType<List>(); }
    // The cast is valid only if v points to exactly this Registry, which is why each registry
    // class gets its own instance of the template.
    static List* of(void* v) { return static_cast<Registry*>(v)->_list.get(); }
};

}  // namespace

template <>
const ValueType& valueType<game::TheCollectionItemManager::TheCollectionItemOnGame>() {
    // Built on the first call and kept, so later calls return the same object.
    static const RegistryType<game::TheCollectionItemManager::TheCollectionItemOnGame> t;
    return t;
}
template <>
const ValueType& valueType<game::TheCollectionItemManager::ThePlayerCollectionItem>() {
    static const RegistryType<game::TheCollectionItemManager::ThePlayerCollectionItem> t;
    return t;
}
template <>
const ValueType& valueType<game::TheCollectionItemManager::TheCollectionItemUsed>() {
    static const RegistryType<game::TheCollectionItemManager::TheCollectionItemUsed> t;
    return t;
}

}  // namespace engine
