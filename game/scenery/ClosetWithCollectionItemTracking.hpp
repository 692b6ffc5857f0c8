#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/scenery/Closet.hpp"

namespace game {

// Keeps a closet open exactly while an item has been used (the nursery window lights up once
// the iron key is in the gate): set at start, and half a second after the item is used.
class ClosetWithCollectionItemTracking
    : public engine::ComponentT<ClosetWithCollectionItemTracking> {
  public:
    engine::Handle<CollectionItemData> thisCollectionItemData;
    engine::Handle<Closet> thisFinalCloset;

    void UpdateClosetState();
    void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS _action,
                                CollectionItemData* _item);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<ClosetWithCollectionItemTracking>& t);

  private:
    Subscriptions subscriptions;
};

}  // namespace game
