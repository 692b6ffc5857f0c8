#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/HintData.hpp"
#include "game/core/MySingleton.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/core/TheGeneric.hpp"

namespace game {

// Chooses the hint to offer next and keeps the cursor over the hints bought. Item events
// retire the hints they make useless and bring back a using hint whose item is in hand again.
// Lives in the gameplay scene.
class TheHintManager : public MySingleton<TheHintManager> {
  public:
    using KIND_OF_HINT = HintData::KIND_OF_HINT;

    // The hints bought, paged with the popup's arrows. Its cursor is its own, not the list's.
    class ShowedHintManager : public TheGeneric<engine::Handle<HintData>> {
      public:
        int iIndex = 0;

        // Every hint of the list that is already bought, in the list's order.
        void Init(const std::vector<engine::Handle<HintData>>& _allHints);
        // None while nothing has been bought; the cursor then stays.
        HintData* GetNextHint();
        HintData* GetPreHint();
    };

    // Every hint of the game, in the designer's order.
    std::vector<engine::Handle<HintData>> LIST_HINT_DATA;
    ShowedHintManager thisShowedHintManager;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The first available hint of the current room, else the using hint of the first item
    // held (in the order collected), else the first of all; none when nothing is left.
    HintData* GetNewHint() const;
    void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS _action,
                                CollectionItemData* _item);

    static void Reflect(engine::TypeBuilder<TheHintManager>& t);

  private:
    Subscriptions subscriptions;
};

}  // namespace game
