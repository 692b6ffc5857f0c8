// The tap-in-order puzzles of the shipped house, played by taps from a new game: a wrong try
// costs nothing, the solution solves and returns to the room, and the reward closet is open
// after a restart (each script checks its inventory and solved puzzles as it goes).

#include <gtest/gtest.h>

#include "tests/game/boards/BoardFlowTest.hpp"

namespace boardtest {
namespace {

TEST_F(BoardFlowTest, TheBellCabinetOpensWithItsPuzzleAndStaysOpenAfterARestart) {
    Run("p_bells");
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& state : lines) {
        EXPECT_EQ(state["closets"]["cl_bell_cabinet"], true) << state.dump();
        EXPECT_EQ(state["solved"], nlohmann::json::array({"p_bells"}));
    }
}

TEST_F(BoardFlowTest, TheBellPullsArePlayedWithTheKeysAlone) {
    Run("keys_board");
}

TEST_F(BoardFlowTest, TheLampsLitInLisesOrderOpenTheLinenCupboardForGood) {
    Run("p_lamps");
    EXPECT_TRUE(ShowsSolved("landing/lamps")) << "the console after the relaunch";
}

TEST_F(BoardFlowTest, SkippingTheLampsOpensTheLinenCupboard) {
    Run("p_lamps_skip");
}

TEST_F(BoardFlowTest, TheMobileInTheRhymesOrderOpensTheStarBoxForGood) {
    Run("p_mobile");
}

}  // namespace
}  // namespace boardtest
