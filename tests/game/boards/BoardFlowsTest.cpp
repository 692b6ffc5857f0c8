// The puzzles of the parlor, dining room, kitchen, nursery and cellar as they ship, played by
// taps and drags on the real house; each ends with a restart that keeps what was won.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "tests/game/boards/BoardFlowTest.hpp"

namespace boardtest {
namespace {

using nlohmann::json;

class HouseBoards : public BoardFlowTest {
  protected:
    // Puts an item of the house in the bar (and, with `use`, spends it) for a puzzle whose
    // item comes from a part of the house these flows do not play.
    void Hand(const std::string& id, bool use = false) {
        auto* items = game::TheCollectionItemManager::GetInstance();
        ASSERT_NE(items, nullptr);
        game::CollectionItemData* data = nullptr;
        auto& all = items->thisTheCollectionItemOnGame;
        for (int i = 0; i < all.iTotalItem(); ++i)
            if (auto d = all.Get(i); d && d->strId == id) data = d.get();
        ASSERT_NE(data, nullptr) << id;
        using EVENTS = game::TheEventManager::COLLECTION_ITEM_EVENTS;
        game::TheEventManager::PostCollectionItemEvent(EVENTS::collect_new_item, data);
        if (use) game::TheEventManager::PostCollectionItemEvent(EVENTS::use_item, data);
        driver->world().step();
    }
    // Restarts and checks that the puzzles, the closet and the inventory are as they were.
    void ContinueKeeps(const std::string& closet) {
        const json before = LastState();
        Run("continue");
        const json after = LastState();
        EXPECT_EQ(after["solved"], before["solved"]);
        EXPECT_EQ(after["inventory"], before["inventory"]);
        EXPECT_EQ(after["used"], before["used"]);
        if (!closet.empty()) {
            EXPECT_EQ(after["closets"][closet], true) << after["closets"];
        }
    }
};

TEST_F(HouseBoards, ThePianoBenchOpensOnTheTuningCardsNotesAndTheRackTakesTheFourCards) {
    Run("new_game");
    Run("p_piano");
    EXPECT_EQ(LastState()["closets"]["cl_piano_bench"], true);
    ContinueKeeps("cl_piano_bench");
    Run("p_cardrack");
    ContinueKeeps("");
    // The four cards stand in the wall rack after the relaunch.
    Run("to_dining");
    for (const char* face : {"club", "heart", "spade", "diamond"})
        EXPECT_TRUE(Shown(std::string("dining/cardrack/cl_rack_") + face + "_tracker/cl_rack_" +
                          face + "/open"))
            << face;
}

TEST_F(HouseBoards, TheCupboardsOpenInTheRecipesOrder) {
    Run("new_game");
    Run("p_cupboards");
    ContinueKeeps("");
}

TEST_F(HouseBoards, TheTornDrawingIsMendedAndHangsFramed) {
    Run("new_game");
    Run("p_drawing");
    ContinueKeeps("");
}

TEST_F(HouseBoards, TheDrumsTakeTheStickOnlyForTheRightOrder) {
    Run("new_game");
    Hand("drumstick");
    Run("p_drums");
    ContinueKeeps("");
}

TEST_F(HouseBoards, TheSymbolWallStandsInTheLitCellarAndGivesTheGlassKey) {
    Run("new_game");
    Hand("fuse", true);
    Hand("lever", true);
    // The fusebox follows its used items from the start of a run.
    Run("continue");
    Run("p_symbols");
    ContinueKeeps("");
}

}  // namespace
}  // namespace boardtest
