/*
 * Hands the item chosen in the bar to the part manager at each tap on the board, and unlocks once
 * the manager reports that it is complete.
 */
#include "game/boards/orders/Puzzle39_Maincode.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace game {

void Puzzle39_Maincode::SetUp() {
    // Items used in an earlier run stay in their places.
    thisPartManager.UpdateState();
}

void Puzzle39_Maincode::Update() {
    if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
    // Any object under the pointer will do; which one it is does not decide where the item goes.
    if (GetObjUnderPointer() == nullptr) return;
    thisPartManager.AddCollectionData(TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE());
    if (thisPartManager.isComplete()) UNLOCKED(true);
}

void Puzzle39_Maincode::Reflect(engine::TypeBuilder<Puzzle39_Maincode>& t) {
    t.field("thisPartManager", &Puzzle39_Maincode::thisPartManager)
        .note(HouseRule::puzzle("isAllowSkip").take("thisPartManager.ARRAY_COLLECTION_ITEM_DATA"));
}

}  // namespace game
