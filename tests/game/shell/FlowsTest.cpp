// End to end: the shell's scenes driven headless by the scripts in flows/, the way the game
// is driven by `oldhouse --headless --script`.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/MainCode_Intro.hpp"
#include "game/shell/Setting.hpp"
#include "game/shell/TheUIManager.hpp"
#include "tests/game/GameFlowTest.hpp"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

class Flows : public oldhouse_test::GameFlowTest {
  protected:
    Flows() : GameFlowTest(oldhouse_test::sourcePath("tests/game/shell/flows")) {}
};

TEST_F(Flows, TheLanguageComesFromTheRunThenTheSettingsAndIsKept) {
    options.lang = "de";
    Relaunch();
    Run("language");
    // The choice outlives the game: a later start without --lang reads the preferences.
    options.lang.clear();
    Relaunch();
    EXPECT_EQ(driver->state()["lang"], "es");
    // --lang still wins for its run.
    options.lang = "de";
    Relaunch();
    EXPECT_EQ(driver->state()["lang"], "de");
}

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

// Without a tap: the menu, the story, the yard's notebook and the settings.
TEST_F(Flows, TheKeyboardAlonePlaysIntoTheHouse) {
    Run("keys");
}

TEST_F(Flows, AGamepadAlonePlaysIntoTheHouse) {
    Run("gamepad");
}

TEST_F(Flows, TheSettingsPopupOpensClosesAndLeadsToTheStoryFilm) {
    Run("settings");
    // The menu loaded again: still one of each manager.
    EXPECT_EQ(driver->world().findObjectsOfType<game::TheAudioManager>(true).size(), 1u);
    EXPECT_EQ(driver->world().findObjectsOfType<game::TheDataManager>(true).size(), 1u);
}

// In the menu, "Main menu" would only load the menu again.
TEST_F(Flows, TheSettingsOfferTheMainMenuOnlyAwayFromIt) {
    Run("new_game");
    auto* setting = driver->world().findObjectOfType<game::Setting>(true);
    ASSERT_NE(setting, nullptr);
    const auto menuShown = [&] {
        game::TheUIManager::GetInstance()->ShowPopup(game::TheUIManager::POP_UP::setting);
        for (int i = 0; i < 3; ++i) driver->step();
        return setting->buMenu->gameObject().activeInHierarchy();
    };
    EXPECT_TRUE(menuShown()) << "in the house";
    std::istringstream toMenu("tap @Setting.buMenu\nwait 4\nexpect scene \"Menu\"\n");
    std::ostringstream out, err;
    ASSERT_EQ(engine::ScriptRunner(*driver, out, err).run(toMenu, "to_menu"), 0) << err.str();
    EXPECT_FALSE(menuShown()) << "in the menu";
}

TEST_F(Flows, TheSoundSwitchesStayAsSetThroughQuittingANewGameAndTheHouse) {
    Run("mute_and_quit");
    EXPECT_TRUE(driver->quitRequested());
    Relaunch();
    Run("still_muted");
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

// Every page of the story shows a picture of its own, each page a different one.
TEST_F(Flows, EachPageOfTheStoryShowsItsOwnPicture) {
    Run("story_pages");
    const auto* intro = driver->world().findObjectOfType<game::MainCode_Intro>();
    ASSERT_NE(intro, nullptr);
    const int pages = intro->thisTextIntro.iTotalIntroText();
    ASSERT_GE(pages, 2);
    const engine::GameObject* background = driver->world().findObject("/StoryCanvas/Background");
    ASSERT_NE(background, nullptr);
    const auto* image = background->getComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    const auto tapNext = [&] {
        std::istringstream in("tap /StoryCanvas/TextPanel/Next\nframes 2\n");
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver, out, err);
        EXPECT_EQ(runner.run(in, "next"), 0) << err.str();
    };
    std::set<std::string> seen;
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(intro->thisTextIntro.Index(), page);
        const engine::Sprite* picture = image->sprite.get();
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(picture->width, 0);
        EXPECT_TRUE(seen.insert(picture->path).second) << picture->path << " shown twice";
        if (page + 1 < pages) tapNext();
    }
    EXPECT_EQ(driver->state()["scene"], "Story");
}

TEST_F(Flows, HowToPlayOpensOnItsFirstPageWhereverItWasClosed) {
    Run("tutorial_pages");
    const auto page = [&](const char* name) {
        const engine::GameObject* o =
            driver->world().findObject(std::string("/TheUIManager/Canvas/Tutorial/") + name, true);
        return o != nullptr && o->activeSelf();
    };
    EXPECT_TRUE(page("Page1"));
    EXPECT_FALSE(page("Page2"));
    EXPECT_FALSE(page("Page3"));
}

}  // namespace
}  // namespace shell_test
