#pragma once

// The small house of the exploration tests with one puzzle view more, "p_board", whose puzzle
// and pieces each test lays out; pieces are one-unit squares tapped through the view's camera.

#include <functional>
#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "game/puzzles/Password.hpp"
#include "tests/game/boards/PuzzleViewFixture.hpp"
#include "tests/game/exploration/HouseFixture.hpp"

namespace boardtest {

class TapBoardTest : public PuzzleViewFixture<exploretest::HouseTest> {
  protected:
    static constexpr float kX = 700.0f;

    // The managers and the gameplay scene with the view holding a T that `lay` sets up (its
    // pieces added with Piece), past the settle time, the view entered.
    template <class T>
    T& OpenBoard(const std::function<void(T&)>& lay) {
        layBoard = [this, lay] {
            game::PuzzleRoom& room = AddPuzzleView("p_board", {}, {kX, 0});
            view = room.thisObj.get();
            camera = room.thisRoomCamera.get();
            T& puzzle = view->addComponent<T>();
            Seat(room, puzzle, "p_board");
            Register(room, "p_board");
            board = &puzzle;
            lay(puzzle);
        };
        Reopen();
        return *static_cast<T*>(board);
    }
    // Saves, then a new world from what is on disk with the same board, the view entered.
    template <class T>
    T& RestartBoard() {
        data->Save();
        Step(3);
        Reopen();
        return *static_cast<T*>(board);
    }

    // A one-unit tappable square of the board at `at` in the view.
    engine::GameObject& Piece(const std::string& name, engine::Vec2 at) {
        engine::GameObject& o = Obj(name, view, {kX + at.x, at.y, 0});
        o.addComponent<engine::BoxCollider2D>();
        return o;
    }
    void Tap(const engine::GameObject& o) { TapWorld(*camera, o.transform().position().xy()); }
    void TapNothing() { TapWorld(*camera, {kX + 4.5f, 4.5f}); }
    void Enter() {
        rooms->Load(RoomNamed("p_board"));
        Step(2);
    }

    engine::GameObject* view = nullptr;
    engine::Camera* camera = nullptr;
    game::Password* board = nullptr;

  private:
    void Reopen() {
        StartManagers();
        Step(4);
        LoadGameplay(layBoard);
        StepSeconds(1.2f);
        Enter();
        Sounds();
    }
    std::function<void()> layBoard;
};

}  // namespace boardtest
