// End to end: the house driven headless by the scripts in flows/, the way the game is driven by
// `oldhouse --headless --script`.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/items/CollectionItem.hpp"
#include "tests/game/GameFlowTest.hpp"
#include "tests/game/exploration/EveryTap.hpp"

namespace exploretest {
namespace {

namespace fs = std::filesystem;

class HouseFlows : public oldhouse_test::GameFlowTest {
  protected:
    HouseFlows() : GameFlowTest(oldhouse_test::sourcePath("tests/game/exploration/flows")) {}

    // The next launch is a first one.
    void ForgetProgress() {
        driver.reset();
        for (const auto& entry : fs::directory_iterator(dataDir.path())) fs::remove_all(entry);
    }
};

TEST_F(HouseFlows, ANewGameCollectsWalksAndMovesThroughTheHouse) {
    Run("house");
    ASSERT_EQ(lines.size(), 2u);
    // Walked right from the middle of the yard.
    const nlohmann::json& walked = lines[0];
    ASSERT_TRUE(walked["character"].is_object()) << walked.dump();
    EXPECT_GT(walked["character"]["x"].get<double>(), 1.0);
    EXPECT_EQ(walked["character"]["status"], "idle");
    // After the restart the yard's items did not come back; the attic's gear and what lies in
    // closed furniture are still there.
    const nlohmann::json& items = lines[1];
    ASSERT_TRUE(items.is_array()) << items.dump();
    std::set<std::string> left;
    for (const auto& item : items) left.insert(item["path"].get<std::string>());
    EXPECT_FALSE(left.contains("/Rooms/yard/bench")) << items.dump();
    EXPECT_FALSE(left.contains("/Rooms/yard/path")) << items.dump();
    EXPECT_TRUE(left.contains("/Rooms/attic/gear")) << items.dump();
}

TEST_F(HouseFlows, TapsOnTheInterfaceAndInCloseUpsReachNothingBehindThem) {
    Run("taps");
    ASSERT_EQ(lines.size(), 3u);
    // Neither D under the map nor A under the notebook moved Mira.
    for (const nlohmann::json& line : lines) {
        ASSERT_TRUE(line["character"].is_object()) << line.dump();
        EXPECT_EQ(line["character"]["x"], lines[0]["character"]["x"]) << line.dump();
        EXPECT_EQ(line["character"]["status"], "idle");
    }
}

class DebugHouseFlows : public oldhouse_test::GameFlowTest {
  protected:
    DebugHouseFlows() : GameFlowTest(fs::path(__FILE__).parent_path() / "flows", "debug") {}
};

TEST_F(DebugHouseFlows, EveryRoomCanBeReachedByItsDoorsOrTheMap) {
    Run("walk");
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json& before = lines[0];
    const nlohmann::json& after = lines[1];
    std::set<std::string> entered;
    for (const auto& name : before["rooms_entered"]) entered.insert(name.get<std::string>());
    EXPECT_EQ(entered, (std::set<std::string>{"yard", "greenhouse", "hall", "parlor", "dining",
                                              "kitchen", "library", "landing", "nursery",
                                              "workshop", "attic", "cellar", "shrine"}));
    EXPECT_EQ(after["room"], "yard");
}

// The items lying in the rooms show their placed look, which differs from their bar icon,
// wherever their definition has one; the yard's and the attic's rooms have been entered.
TEST_F(DebugHouseFlows, LooseItemsShowTheirPlacedLookNotTheirIcon) {
    Run("loose_items");
    std::set<std::string> placed;
    for (const game::CollectionItem* item :
         driver->world().findObjectsOfType<game::CollectionItem>(true)) {
        const game::CollectionItemData* data = item->DATA();
        if (data == nullptr || !data->_sprIcon_Placed) continue;
        const auto* renderer = item->gameObject().getComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << data->strId;
        EXPECT_EQ(renderer->sprite, data->_sprIcon_Placed) << data->strId;
        EXPECT_NE(renderer->sprite, data->_sprIcon) << data->strId;
        placed.insert(item->gameObject().name());
    }
    EXPECT_EQ(placed, (std::set<std::string>{"bench", "path", "gear"}));
}

// A new player taps around: everything that takes a tap answers it, in a window and on a
// wide phone, where the rooms show less at a time.
TEST_F(HouseFlows, EveryTapInANewGameAnswers) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        ForgetProgress();
        options.screenW = w;
        options.screenH = h;
        Relaunch();
        Run("../../boards/flows/new_game");
        everytap::TapWalker walker(*driver);
        const std::vector<std::string> silent = walker.WalkEveryRoom();
        EXPECT_TRUE(silent.empty()) << w << "x" << h << ": " << ::testing::PrintToString(silent);
    }
}

}  // namespace
}  // namespace exploretest
