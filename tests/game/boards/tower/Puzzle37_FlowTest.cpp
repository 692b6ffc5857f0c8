/*
 * Plays the p_tower script from start to finish through the shared board fixture.
 */
#include "tests/game/boards/BoardFlowTest.hpp"

namespace {

using GemTowerFlow = boardtest::BoardFlowTest;

TEST_F(GemTowerFlow, TwelveMovesByFingerFillTheCushionedSpindleAndOpenTheJewelCaseForGood) {
    Run("p_tower");
}

}  // namespace
