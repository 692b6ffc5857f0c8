#pragma once

// A board of the house in a puzzle view of its own inside the small house of the exploration
// tests, with the managers, so that solving it is saved and a restart loads it back.

#include <functional>
#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "game/exploration/Room.hpp"
#include "game/puzzles/Password.hpp"
#include "tests/game/boards/PuzzleViewFixture.hpp"
#include "tests/game/exploration/HouseFixture.hpp"

namespace boardtest {

class PieceBoardTest : public PuzzleViewFixture<exploretest::HouseTest> {
  protected:
    // Where the view stands in the world, away from the small house's rooms.
    static constexpr engine::Vec2 kAt{700, 0};

    // Adds the view `id` holding a puzzle of type P, with a camera of size 5 over kAt.
    template <class P>
    P& AddBoard(const std::string& id) {
        game::PuzzleRoom& room = AddPuzzleView(id, {}, kAt);
        board = room.thisObj.get();
        boardCamera = room.thisRoomCamera.get();
        P& puzzle = board->addComponent<P>();
        Seat(room, puzzle, id);
        Register(room, id);
        return puzzle;
    }
    // An object of the board at a point relative to kAt.
    engine::GameObject& Piece(const std::string& name, engine::Vec2 at,
                              engine::GameObject* parent = nullptr) {
        return Obj(name, parent != nullptr ? parent : board, {kAt.x + at.x, kAt.y + at.y, 0});
    }

    // Managers, then the scene built by `build` (it calls AddBoard), past the settle time,
    // standing in the board's view.
    void Open(std::function<void()> build) {
        building = std::move(build);
        StartManagers();
        Step(4);
        LoadGameplay(building);
        StepSeconds(1.2f);
        rooms->Load(RoomNamed(board->name()));
        Step(3);
        Sounds();
    }
    // Saves and starts over from the disk with the same board.
    void Restart() {
        data->Save();
        Step(3);
        Open(building);
    }

    // Presses at `from`, slides the finger to `to` over a few frames and lifts it there.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Press(from);
        for (int i = 1; i <= 4; ++i) {
            world->input().injectPointerMove(Screen(from + (to - from) * (i / 4.0f)));
            Step();
        }
        Release(to);
    }
    bool Solved(const std::string& id) { return Record().thisTheStatusOfPuzzles.GetUnlocked(id); }

    std::function<void()> building;
    engine::GameObject* board = nullptr;
    engine::Camera* boardCamera = nullptr;
};

}  // namespace boardtest
