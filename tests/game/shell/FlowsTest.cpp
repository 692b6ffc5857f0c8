// End to end: the shell's scenes driven headless by the scripts in flows/, the way the game
// is driven by `oldhouse --headless --script`.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/driver/driver.hpp"
#include "engine/driver/frontend.hpp"
#include "engine/driver/script.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/data/DataStateKeys.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/registry/GameSetup.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "game/shell/TheUIManager.hpp"
#include "tests/engine/platform/test_support.hpp"
#include "tests/game/shell/GameTypes.hpp"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

const fs::path kFlows = fs::path(__FILE__).parent_path() / "flows";

class Flows : public ::testing::Test {
  protected:
    Flows() {
        options.headless = true;
        options.dataDir = dataDir.path();
        options.seed = 7;
        // The program's own set-up, so the flows run the game as it ships.
        setup = game::MakeGameSetup();
        driver = std::make_unique<engine::Driver>(options, frontend, setup);
        EXPECT_EQ(driver->launch(), "");
    }
    ~Flows() override { driver.reset(); }

    // Runs flows/NAME.script; the state lines it printed are kept in `lines`.
    void Run(const std::string& name) {
        std::ifstream file(kFlows / (name + ".script"));
        ASSERT_TRUE(file) << name;
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver, out, err);
        EXPECT_EQ(runner.run(file, name + ".script"), 0) << err.str() << out.str();
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) lines.push_back(line);
    }
    nlohmann::json LastState() const {
        return lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines.back());
    }

    oldhouse_test::TempDataDir dataDir;
    engine::AppOptions options;
    engine::HeadlessFrontend frontend{1.0 / 60.0};
    engine::GameSetup setup;
    std::unique_ptr<engine::Driver> driver;
    std::vector<std::string> lines;
};

TEST_F(Flows, AFirstLaunchRunsMenuStoryAndHouse) {
    Run("new_game");
    const nlohmann::json state = LastState();
    ASSERT_TRUE(state.contains("music"));
    const std::string track = state["music"].get<std::string>();
    EXPECT_TRUE(track == "audio/music/theme_music_box.wav" ||
                track == "audio/music/theme_nocturne.wav")
        << track;
    // The managers of the first scene came along; the menu's copies did not pile up.
    EXPECT_EQ(driver->world().findObjectsOfType<game::TheUIManager>(true).size(), 1u);
}

TEST_F(Flows, TheSettingsPopupOpensClosesAndLeadsToTheStoryFilm) {
    Run("settings");
    // The menu loaded again: still one of each manager.
    EXPECT_EQ(driver->world().findObjectsOfType<game::TheAudioManager>(true).size(), 1u);
    EXPECT_EQ(driver->world().findObjectsOfType<game::TheDataManager>(true).size(), 1u);
}

TEST_F(Flows, ALaterLaunchContinuesInTheHouse) {
    driver->step();
    game::TheDataManager::GetInstance()->PLAYER_DATA.iPlayingTime = 2;
    game::TheDataManager::GetInstance()->Save();
    driver->step();
    driver->step();
    ASSERT_EQ(driver->restart(), "");
    Run("later_launch");
    // Entering the house counts one more time played.
    EXPECT_EQ(game::TheDataManager::GetInstance()->PLAYER_DATA.iPlayingTime, 3);
}

// The gate at the end of the house opens the final film; the house does not exist yet, so
// the test opens it as the gate will.
TEST_F(Flows, TheFinalFilmEndsInTheEndScene) {
    driver->step();
    game::TheDataManager::GetInstance()->PLAYER_DATA.isCompletedGame = true;
    game::TheUIManager::GetInstance()->SCENE_MANAGER.OpenScene(
        game::TheUIManager::MySceneManager::SCENE::FinalFilm);
    for (int i = 0; i < 120; ++i) driver->step();
    Run("final_film");
    // Saved at the film's end.
    const auto stored = game::TheDataManager::GetInstance()->ReadPlayerData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->isCompletedGame);
}

}  // namespace
}  // namespace shell_test
