// End to end: the house driven headless by the scripts in flows/, the way the game is driven by
// `oldhouse --headless --script`.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/game/GameFlowTest.hpp"

namespace exploretest {
namespace {

namespace fs = std::filesystem;

class HouseFlows : public oldhouse_test::GameFlowTest {
  protected:
    HouseFlows() : GameFlowTest(oldhouse_test::sourcePath("tests/game/exploration/flows")) {}
};

TEST_F(HouseFlows, ANewGameCollectsWalksAndMovesThroughTheHouse) {
    Run("house");
    ASSERT_EQ(lines.size(), 2u);
    // Walked right from the middle of the yard.
    const nlohmann::json& walked = lines[0];
    ASSERT_TRUE(walked["character"].is_object()) << walked.dump();
    EXPECT_GT(walked["character"]["x"].get<double>(), 1.0);
    EXPECT_EQ(walked["character"]["status"], "idle");
    // After the restart the yard's items did not come back: only the attic's gear is left.
    const nlohmann::json& items = lines[1];
    ASSERT_TRUE(items.is_array()) << items.dump();
    ASSERT_EQ(items.size(), 1u) << items.dump();
    EXPECT_EQ(items[0]["path"], "/Rooms/attic/gear");
}

TEST_F(HouseFlows, EveryRoomCanBeReachedOnFootAndALaterLaunchContinuesThere) {
    Run("walk");
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json& before = lines[0];
    const nlohmann::json& after = lines[1];
    std::set<std::string> entered;
    for (const auto& name : before["rooms_entered"]) entered.insert(name.get<std::string>());
    EXPECT_EQ(entered, (std::set<std::string>{"yard", "greenhouse", "hall", "parlor", "dining",
                                              "kitchen", "library", "landing", "nursery",
                                              "workshop", "attic", "cellar", "shrine"}));
    EXPECT_EQ(after["room"], "landing");
    EXPECT_DOUBLE_EQ(after["character"]["x"].get<double>(), before["character"]["x"].get<double>());
}

}  // namespace
}  // namespace exploretest
