#pragma once

#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/Item.hpp"
#include "game/items/ThePartOfItemManager.hpp"

namespace game {

// A tappable target that takes a set of items. The tap that completes the set does not
// finish it: the next one calls FinishCollection.
class ItemPartManager : public engine::ComponentT<ItemPartManager, Item> {
  public:
    // Said when a tap brings nothing it needs, unless the object has a remark of its own.

    ThePartOfItemManager thisPartManager;

    bool isComplete() const { return thisPartManager.isComplete(); }
    void Start() override;
    void TouchMe() override;
    virtual void FinishCollection() {}

    static void Reflect(engine::TypeBuilder<ItemPartManager>& t);
};

}  // namespace game
