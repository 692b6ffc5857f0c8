#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/CollectionItemData.hpp"

namespace game {

// The items a target needs and the part shown once each has been used on it (the key in the
// lock, the piece in the frame). The two lists run in parallel; a missing part is skipped.
class ThePartOfItemManager {
  public:
    std::vector<engine::Handle<CollectionItemData>> ARRAY_COLLECTION_ITEM_DATA;
    std::vector<engine::Handle<engine::GameObject>> ARRAY_OBJ_PART_OF_ITEM;

    // Each part shown exactly when its item has been used.
    void UpdateState();
    // Every item used; true when none is needed.
    bool isComplete() const;
    // How many of the items have been used.
    int UsedCount() const;
    // Uses the chosen item on every entry that needs it (posting use_item) and shows those
    // parts. An item the target does not need changes nothing.
    void AddCollectionData(CollectionItemData* _itemFromPlayer);

  private:
    engine::GameObject* Part(std::size_t _index) const;
};

}  // namespace game
