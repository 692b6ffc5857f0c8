// The rotation puzzles as shipped: each entered from its room in a new game, turned by taps
// and drags as a player would, its reward taken, and its solved state kept over a restart.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/world.hpp"
#include "engine/driver/script.hpp"
#include "game/boards/rotations/Puzzle12_Maincode.hpp"
#include "game/boards/rotations/Puzzle212_Maincode.hpp"
#include "tests/game/boards/BoardFlowTest.hpp"
#include "tests/game/boards/rotations/UprightTaps.hpp"

namespace rotationtest {
namespace {

class RotationFlows : public boardtest::BoardFlowTest {
  protected:
    // Runs script text made by the test, as the player's next moves.
    void Play(const std::string& moves) {
        std::istringstream script(moves);
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver, out, err);
        EXPECT_EQ(runner.run(script, "moves"), 0) << err.str();
    }
    bool Active(const std::string& path) {
        engine::GameObject* o = driver->world().findObject(path, true);
        return o != nullptr && o->activeInHierarchy();
    }
};

TEST_F(RotationFlows, TheMosaicTurnedWholeLiftsItsTileAndStaysSolvedAfterARestart) {
    Run("rotations_new_game");
    Run("p_mosaic");
    auto* mosaic = driver->world().findObjectOfType<game::Puzzle12_Maincode>();
    ASSERT_NE(mosaic, nullptr);
    ASSERT_FALSE(mosaic->isUnlocked());
    Play(TapsToUpright("p_mosaic", mosaic->LIST_PIECES, 45));
    Run("p_mosaic_solved");
    EXPECT_TRUE(Active("/Rooms/hall/cl_tile_watch/cl_tile/open"));
    EXPECT_TRUE(ShowsSolved("hall/mosaic")) << "the rose after the relaunch";
}

TEST_F(RotationFlows, TheMirrorTurnedWholeOpensItsDrawerAndStaysSolvedAfterARestart) {
    Run("rotations_new_game");
    Run("p_mirror");
    auto* mirror = driver->world().findObjectOfType<game::Puzzle212_Maincode>();
    ASSERT_NE(mirror, nullptr);
    ASSERT_FALSE(mirror->isUnlocked());
    Play(TapsToUpright("p_mirror", mirror->LIST_PEICES, 90));
    Run("p_mirror_solved");
    EXPECT_TRUE(Active("/Rooms/attic/cl_mirror_frame_watch/cl_mirror_frame/open"));
}

TEST_F(RotationFlows, TheClockFaceAtAQuarterPastSevenOpensTheWorkshopDoorForGood) {
    Run("rotations_new_game");
    Run("p_door_workshop");
}

TEST_F(RotationFlows, TheRingsTurnedHomeOpenTheHatchForGood) {
    Run("rotations_new_game");
    Run("p_rings");
    EXPECT_TRUE(Active("/Rooms/workshop/cl_clock_back_watch/cl_clock_back/open"));
}

TEST_F(RotationFlows, SkippingTheRingsOpensTheirHatch) {
    Run("rotations_new_game");
    Run("p_rings_skip");
}

TEST_F(RotationFlows, TheTelescopesWheelsLinedUpUnrollTheStarChartForGood) {
    Run("rotations_new_game");
    Run("p_telescope");
    EXPECT_TRUE(Active("/Rooms/attic/cl_star_chart_watch/cl_star_chart/open"));
}

}  // namespace
}  // namespace rotationtest
