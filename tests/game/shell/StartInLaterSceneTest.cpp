// A run started in a later scene (--scene) has the managers the menu would have made.

#include <gtest/gtest.h>

#include <string>

#include "game/data/TheDataManager.hpp"
#include "game/puzzles/Password.hpp"
#include "tests/game/GameFlowTest.hpp"
#include "tests/support/SourceTree.hpp"

namespace shell_test {
namespace {

// Adds nothing but the folder it passes to the base; launching and stepping come from there.
class StartInLaterScene : public oldhouse_test::GameFlowTest {
  protected:
    StartInLaterScene() : GameFlowTest(oldhouse_test::sourcePath("tests/game/shell")) {}
};

TEST_F(StartInLaterScene, EverySceneStartsWithTheMenusManagers) {
    for (const char* scene : {"Story", "Gameplay", "FinalFilm", "TheEnd", "Trailer"}) {
        SCOPED_TRACE(scene);
        // The option is set before the relaunch, which is what puts it to use. Each round replaces
        // the run of the round before.
        options.scene = scene;
        Relaunch();
        for (int i = 0; i < 10; ++i) driver->step();
        const nlohmann::json state = driver->state();
        // Compares the whole array, so a menu still loaded beside the requested scene would fail
        // as well.
        EXPECT_EQ(state["scenes"], nlohmann::json::array({scene})) << "the menu gave way";
        // The data manager, the audio manager and the popups are there.
        EXPECT_EQ(state["mode"], "release");
        EXPECT_TRUE(state["music"].is_string()) << state["music"];
        EXPECT_TRUE(state["popups"].is_array()) << state["popups"];
    }
}

// Needs two runs: the first unlocks the pond and saves, the second must find it unlocked as the
// scene's objects wake.
TEST_F(StartInLaterScene, TheLaterScenesObjectsWakeOnTheSavedGame) {
    options.scene = "Gameplay";
    Relaunch();
    for (int i = 0; i < 10; ++i) driver->step();
    // Belongs to the first run and must not be used after the next relaunch.
    auto* data = game::TheDataManager::GetInstance();
    ASSERT_NE(data, nullptr);
    data->PLAYER_DATA.thisTheStatusOfPuzzles.SetUnlock("p_pond", true);
    data->Save();
    driver->step();

    // No frame is stepped after this, so a record loaded later than the puzzles wake would be
    // noticed.
    Relaunch();
    const game::Password* pond = nullptr;
    for (const game::Password* p : driver->world().findObjectsOfType<game::Password>(true))
        if (p->strPuzzleId == "p_pond") pond = p;
    // Stops here if the scene has no such puzzle, as the next line dereferences the pointer.
    ASSERT_NE(pond, nullptr);
    EXPECT_TRUE(pond->isUnlocked()) << "the pond woke before the saved game was read";
}

}  // namespace
}  // namespace shell_test
