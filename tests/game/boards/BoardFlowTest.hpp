#pragma once

// The shipped house driven headless by the scripts in flows/, in the data manager's debug
// mode (every room open on the map, so a script walks straight to a puzzle's room).

#include <filesystem>

#include "tests/game/GameFlowTest.hpp"

namespace boardtest {

class BoardFlowTest : public oldhouse_test::GameFlowTest {
  protected:
    BoardFlowTest()
        : GameFlowTest(std::filesystem::path(__FILE__).parent_path() / "flows", "debug") {}
};

}  // namespace boardtest
