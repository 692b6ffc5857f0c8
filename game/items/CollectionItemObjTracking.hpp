#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/core/TheEventManager.hpp"

namespace game {

// Objects shown once an item has been used (a ribbon appears in the nest).
class CollectionItemObjTracking : public engine::ComponentT<CollectionItemObjTracking> {
  public:
    std::vector<engine::Handle<engine::GameObject>> objCollectionItem;
    // Matched by pointer and not by strId, so it must refer to the same definition the events
    // carry.
    engine::Handle<CollectionItemData> thisCollectionItemTrackingData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS _action,
                                CollectionItemData* _item);

    static void Reflect(engine::TypeBuilder<CollectionItemObjTracking>& t);

  private:
    void SetAll(bool _active);
    // The handler is bound to this component, so OnDestroy clears it.
    Subscriptions subscriptions;
};

}  // namespace game
