#pragma once

// The shipped house driven headless by the scripts in flows/, in the data manager's debug
// mode (every room open on the map, so a script walks straight to a puzzle's room).

#include <filesystem>
#include <string>

#include "engine/core/world.hpp"
#include "tests/game/GameFlowTest.hpp"

namespace boardtest {

class BoardFlowTest : public oldhouse_test::GameFlowTest {
  protected:
    BoardFlowTest()
        : GameFlowTest(std::filesystem::path(__FILE__).parent_path() / "flows", "debug") {}

    // The object at /Rooms/PATH is shown now (it and all above it active).
    bool Shown(const std::string& path) {
        const engine::GameObject* o = driver->world().findObject("/Rooms/" + path, true);
        return o != nullptr && o->activeInHierarchy();
    }
    // A puzzle's entry in the room the player stands in shows its solved look, not the
    // look it was found in.
    bool ShowsSolved(const std::string& entry) {
        return Shown(entry + "/look/solved") && !Shown(entry + "/look/unsolved");
    }
};

}  // namespace boardtest
