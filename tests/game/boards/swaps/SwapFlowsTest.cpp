// The exchange puzzles of the shipped house, played by taps from a new game: exchanges that
// lead nowhere cost nothing, the solution solves and returns to the room, and the reward is
// there after a restart (each script checks its inventory and solved puzzles as it goes).

#include <gtest/gtest.h>

#include "tests/game/boards/BoardFlowTest.hpp"

namespace boardtest {
namespace {

TEST_F(BoardFlowTest, ThreeExchangesOfFlowersOpenThePottingBoxForGood) {
    Run("p_pots");
    EXPECT_TRUE(ShowsSolved("greenhouse/pots")) << "the bench after the relaunch";
}

TEST_F(BoardFlowTest, WithTheNeedsSetTheMapCutsAndThePotsBoxsClickIsWritten) {
    Run("needs_pots");
}

TEST_F(BoardFlowTest, TheGamesBoxOpensWithItsPuzzleAndStaysOpenAfterARestart) {
    Run("p_domino");
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& state : lines)
        EXPECT_EQ(state["closets"]["cl_games_box"], true) << state.dump();
}

TEST_F(BoardFlowTest, SkippingTheDominoesOpensTheGamesBox) {
    Run("p_domino_skip");
}

TEST_F(BoardFlowTest, TheChessPiecesOnTheirSquaresOpenTheBookcaseAfterTheFaceAtTheWindow) {
    Run("p_chess");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]["films"], nlohmann::json::array({"film_chess"})) << lines[0].dump();
}

}  // namespace
}  // namespace boardtest
