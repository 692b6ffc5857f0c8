#include "tests/game/boards/BoardFlowTest.hpp"

namespace {

using PondFlow = boardtest::BoardFlowTest;

TEST_F(PondFlow, SolvedByFingerThePondOpensTheSluiceOnTheGreenhouseKeyForGood) {
    Run("p_pond");
}

TEST_F(PondFlow, WithTheNeedsSetTheMapCutsAndTapsAloneSolveThePond) {
    Run("needs_pond");
}

}  // namespace
