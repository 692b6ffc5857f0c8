#pragma once

#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/scene/reflect_types.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/core/MySingleton.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/core/TheGeneric.hpp"

namespace game {

// A registry of item definitions on the cyclic list.
class CollectionItemList : public TheGeneric<engine::Handle<CollectionItemData>> {
  public:
    using TheGeneric::Get;
    // The first definition with this id (ordinal comparison), or none.
    CollectionItemData* Get(std::string_view _id) const;
};

// The item registries: every item of the game, the inventory and the used items. A
// persistent manager of the first scene; it fills the inventory and used registries from
// the player record 0.3 s after it is created.
class TheCollectionItemManager : public MySingleton<TheCollectionItemManager> {
  public:
    // Every definition, in the designer's order.
    class TheCollectionItemOnGame : public CollectionItemList {};
    // What the player carries, in the order collected.
    class ThePlayerCollectionItem : public CollectionItemList {
      public:
        void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS _action,
                                    CollectionItemData* _item);
    };
    class TheCollectionItemUsed : public CollectionItemList {
      public:
        void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS _action,
                                    CollectionItemData* _item);
    };

    TheCollectionItemOnGame thisTheCollectionItemOnGame;
    ThePlayerCollectionItem thisThePlayerCollectionItem;
    TheCollectionItemUsed thisTheCollectionItemUsed;

    // The item chosen in the inventory bar, or none.
    static CollectionItemData* COLLECTION_DATA_READY_TO_USE();

    void Awake() override;
    void OnDestroy() override;
    // Fills the inventory and used registries from the player record.
    void Init();
    void HandleGameEvent(TheEventManager::GAME_EVENTS _event);

    static void Reflect(engine::TypeBuilder<TheCollectionItemManager>& t);

  private:
    Subscriptions subscriptions;
};

}  // namespace game

// A registry is written in files as the list of its definitions.
namespace engine {
template <>
const ValueType& valueType<game::TheCollectionItemManager::TheCollectionItemOnGame>();
template <>
const ValueType& valueType<game::TheCollectionItemManager::ThePlayerCollectionItem>();
template <>
const ValueType& valueType<game::TheCollectionItemManager::TheCollectionItemUsed>();
}  // namespace engine
