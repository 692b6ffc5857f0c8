/*
 * Follows the beats on a set of drums while the right stick is chosen, and counts how far the
 * order has been kept. Each press passes through the input, stick and drum checks before it counts
 * as a beat.
 */
#include "game/boards/orders/Puzzel315_Maincode.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace game {

void Puzzel315_Maincode::Update() {
    if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
    CollectionItemData* stick = thisStickData.get();
    // A stick that is not set must fail by itself, or it would match an empty choice.
    if (stick == nullptr || TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE() != stick)
        return;
    engine::GameObject* picked = GetObjUnderPointer();
    Puzzle315_Drum* drum = picked != nullptr ? picked->getComponent<Puzzle315_Drum>() : nullptr;
    if (drum == nullptr) return;
    drum->PlayDrum();
    ++iIndexDrum;
    const auto count = static_cast<int>(LIST_CORRECT_DRUM.size());
    // The range test comes first to guard the lookup. With three drums, right beats move the index
    // from -1 to 0, 1 and 2, and 2 + 1 == 3 solves it. An empty list never solves.
    if (iIndexDrum >= count ||
        LIST_CORRECT_DRUM[static_cast<std::size_t>(iIndexDrum)].get() != drum) {
        // Over from the start; this beat is not the first of a new try.
        iIndexDrum = -1;
    } else if (iIndexDrum + 1 == count) {
        UNLOCKED(true);
        TheEventManager::PostCollectionItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS::use_item,
                                                 stick);
    }
}

void Puzzel315_Maincode::Reflect(engine::TypeBuilder<Puzzel315_Maincode>& t) {
    t.field("thisStickData", &Puzzel315_Maincode::thisStickData)
        .field("LIST_CORRECT_DRUM", &Puzzel315_Maincode::LIST_CORRECT_DRUM)
        .field("iIndexDrum", &Puzzel315_Maincode::iIndexDrum)
        .note(HouseRule::puzzle("isAllowSkip").take("thisStickData"));
}

}  // namespace game
