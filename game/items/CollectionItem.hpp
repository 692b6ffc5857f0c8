#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/core/Tappable.hpp"

namespace game {

// An item lying in a room, picked up by a tap. One that was collected before never shows
// again.
class CollectionItem : public engine::ComponentT<CollectionItem, Tappable> {
  public:
    engine::Handle<CollectionItemData> _data;

    CollectionItemData* DATA() const { return _data.get(); }
    // Posts collect_new_item and shows the item's name on the note board.
    void Collect();
    void Use();

    void Awake() override;
    void HandleTap() override;

    static void Reflect(engine::TypeBuilder<CollectionItem>& t);
};

}  // namespace game
