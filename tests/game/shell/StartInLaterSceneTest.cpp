// A run started in a later scene (--scene) has the managers the menu would have made.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/GameFlowTest.hpp"
#include "tests/support/SourceTree.hpp"

namespace shell_test {
namespace {

class StartInLaterScene : public oldhouse_test::GameFlowTest {
  protected:
    StartInLaterScene() : GameFlowTest(oldhouse_test::sourcePath("tests/game/shell")) {}
};

TEST_F(StartInLaterScene, EverySceneStartsWithTheMenusManagers) {
    for (const char* scene : {"Story", "Gameplay", "FinalFilm", "TheEnd", "Trailer"}) {
        SCOPED_TRACE(scene);
        options.scene = scene;
        Relaunch();
        for (int i = 0; i < 10; ++i) driver->step();
        const nlohmann::json state = driver->state();
        EXPECT_EQ(state["scenes"], nlohmann::json::array({scene})) << "the menu gave way";
        // The data manager, the audio manager and the popups are there.
        EXPECT_EQ(state["mode"], "release");
        EXPECT_TRUE(state["music"].is_string()) << state["music"];
        EXPECT_TRUE(state["popups"].is_array()) << state["popups"];
    }
}

}  // namespace
}  // namespace shell_test
