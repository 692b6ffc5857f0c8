#include "game/core/TheEventManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "tests/game/boards/BoardFlowTest.hpp"

namespace {

using MarbleToyFlow = boardtest::BoardFlowTest;

TEST_F(MarbleToyFlow, TheCrankAndSixTurnsByFingerOpenTheDrawerOnTheSpringForGood) {
    Run("p_marbles_to_toy");
    // The crank comes from upstairs, from a puzzle of its own; here it is simply found.
    auto* items = game::TheCollectionItemManager::GetInstance();
    ASSERT_NE(items, nullptr);
    game::CollectionItemData* crank = items->thisTheCollectionItemOnGame.Get("crank");
    ASSERT_NE(crank, nullptr);
    game::TheEventManager::PostCollectionItemEvent(
        game::TheEventManager::COLLECTION_ITEM_EVENTS::collect_new_item, crank);
    Run("p_marbles");
}

}  // namespace
