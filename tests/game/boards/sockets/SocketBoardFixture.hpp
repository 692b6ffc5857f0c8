#pragma once

// The small test house of the scenery tests with a puzzle view of the test's own.

#include <string>

#include "game/exploration/Room.hpp"
#include "game/puzzles/Password.hpp"
#include "tests/game/boards/PuzzleViewFixture.hpp"
#include "tests/game/scenery/SceneryFixture.hpp"

namespace boardtest {

class SocketViewTest : public PuzzleViewFixture<scenerytest::SceneryTest> {
  protected:
    // An inactive view `name` under the rooms, its camera centred on x; the test adds its
    // puzzle with AddPuzzle.
    engine::GameObject& MakeView(const std::string& name, float x) {
        view_ = &AddPuzzleView(name, {}, {x, 0});
        Register(*view_, name);
        return *view_->thisObj;
    }
    // Puts the puzzle in the view as its room's puzzle.
    void AddPuzzle(game::Password& puzzle, const std::string& id) {
        Seat(*view_, puzzle, id, false);
    }
    void EnterView() {
        rooms->Load(view_);
        Step(2);
    }

    game::PuzzleRoom* view_ = nullptr;
};

}  // namespace boardtest
