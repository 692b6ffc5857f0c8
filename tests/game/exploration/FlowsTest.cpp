// End to end: the house driven headless by the scripts in flows/, the way the game is driven by
// `oldhouse --headless --script`.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/world.hpp"
#include "engine/driver/driver.hpp"
#include "engine/driver/frontend.hpp"
#include "engine/driver/script.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/data/DataStateKeys.hpp"
#include "game/exploration/ExplorationStateKeys.hpp"
#include "game/registry/GameSetup.hpp"
#include "game/shell/RegisterShellTypes.hpp"
#include "tests/engine/platform/test_support.hpp"
#include "tests/game/exploration/GameTypes.hpp"

namespace exploretest {
namespace {

namespace fs = std::filesystem;

const fs::path kFlows = fs::path(__FILE__).parent_path() / "flows";

class HouseFlows : public ::testing::Test {
  protected:
    HouseFlows() {
        options.headless = true;
        options.dataDir = dataDir.path();
        options.seed = 7;
        // The program's own set-up, so the flows run the game as it ships.
        setup = game::MakeGameSetup();
        driver = std::make_unique<engine::Driver>(options, frontend, setup);
        EXPECT_EQ(driver->launch(), "");
    }

    void Run(const std::string& name) {
        std::ifstream file(kFlows / (name + ".script"));
        ASSERT_TRUE(file) << name;
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver, out, err);
        EXPECT_EQ(runner.run(file, name + ".script"), 0) << err.str() << out.str();
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);)
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }

    oldhouse_test::TempDataDir dataDir;
    engine::AppOptions options;
    engine::HeadlessFrontend frontend{1.0 / 60.0};
    engine::GameSetup setup;
    std::unique_ptr<engine::Driver> driver;
    std::vector<nlohmann::json> lines;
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
