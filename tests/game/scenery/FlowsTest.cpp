// End to end: the scenery of the shipped house driven headless by the scripts in flows/.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/scenery/CabinetWithKey.hpp"
#include "game/scenery/Door.hpp"
#include "game/scenery/PassCard.hpp"
#include "tests/game/GameFlowTest.hpp"
#include "tests/game/scenery/CardLockTaps.hpp"

namespace scenerytest {
namespace {

namespace fs = std::filesystem;

class SceneryFlows : public oldhouse_test::GameFlowTest {
  protected:
    SceneryFlows() : GameFlowTest(fs::path(__FILE__).parent_path() / "flows") {}

    // Taps each card of the open card lock on to its answer, as a player who has read the
    // filled card rack would.
    void SolveTheCardLock() {
        auto* lock = driver->world().findObjectOfType<game::PassCard>();
        ASSERT_NE(lock, nullptr);
        ASSERT_FALSE(lock->isUnlocked());
        const auto taps = TapsToOpen(*lock);
        ASSERT_TRUE(taps);
        std::istringstream script(*taps);
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver, out, err);
        EXPECT_EQ(runner.run(script, "card lock"), 0) << err.str();
        EXPECT_TRUE(lock->isUnlocked());
    }
};

// A used key is seen in its lock: every door and cabinet of the house that takes keys has a
// part to show for each.
TEST_F(SceneryFlows, EveryKeyHasAPlaceToShowInItsLock) {
    Run("../../shell/flows/new_game");
    int locks = 0;
    const auto check = [&](const game::ThePartOfItemManager& keys, const std::string& name) {
        if (keys.ARRAY_COLLECTION_ITEM_DATA.empty()) return;
        ++locks;
        ASSERT_EQ(keys.ARRAY_OBJ_PART_OF_ITEM.size(), keys.ARRAY_COLLECTION_ITEM_DATA.size())
            << name;
        for (const auto& part : keys.ARRAY_OBJ_PART_OF_ITEM) EXPECT_TRUE(part) << name;
    };
    for (const game::Door* door : driver->world().findObjectsOfType<game::Door>(true))
        check(door->thisKeyManager, door->gameObject().name());
    for (const auto* cabinet : driver->world().findObjectsOfType<game::CabinetWithKey>(true))
        check(cabinet->thisKeyManager, cabinet->gameObject().name());
    EXPECT_GE(locks, 5) << "the greenhouse door, the stair gate, the nursery door, the hatch, "
                           "the toy chest, the workbench";
}

TEST_F(SceneryFlows, TheOpenWalkthroughReachesTheLandingAndARestartKeepsEveryOpenedThingOpen) {
    Run("walkthrough");
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json early = {
        {"cl_bell_cabinet", false}, {"cl_bread_bin", true},   {"cl_coat_cupboard", true},
        {"cl_desk", false},         {"cl_dumbwaiter", false}, {"cl_games_box", false},
        {"cl_gate", false},         {"cl_letterbox", true},   {"cl_piano_bench", false},
        {"cl_sideboard", false},    {"cl_toy_chest", false},  {"cl_wardrobe", false},
        {"cl_workbench", false}};
    EXPECT_EQ(lines[0]["closets"], early) << lines[0].dump();
    EXPECT_EQ(lines[0]["films"], nlohmann::json::array({"film_crow"}));

    SolveTheCardLock();
    Run("walkthrough_upstairs");
    ASSERT_EQ(lines.size(), 3u);
    nlohmann::json upstairs = early;
    upstairs["cl_sideboard"] = true;
    EXPECT_EQ(lines[1]["closets"], upstairs) << lines[1].dump();
    EXPECT_EQ(lines[2]["closets"], upstairs) << lines[2].dump();
    // A film's end lasts only while the scene runs.
    EXPECT_EQ(lines[2]["films"], nlohmann::json::array());
    EXPECT_EQ(lines[2]["inventory"], lines[1]["inventory"]);
    EXPECT_EQ(lines[2]["solved"], nlohmann::json::array({"p_cards"}));
}

}  // namespace
}  // namespace scenerytest
