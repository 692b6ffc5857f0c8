#pragma once

// One rotation puzzle in a view of the small test house, with a pointer that presses, drags
// round a centre and lets go in world units of the view.

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "game/puzzles/Password.hpp"
#include "tests/game/boards/PuzzleViewFixture.hpp"
#include "tests/game/scenery/SceneryFixture.hpp"

namespace rotationtest {

inline constexpr float kViewX = 600.0f;

class RotationTest : public boardtest::PuzzleViewFixture<scenerytest::SceneryTest> {
  protected:
    // The view "p_rot" holding a puzzle P that `build` furnishes; `solved` records the puzzle
    // as solved before the scene loads, as a restart after solving it would.
    template <class P>
    P& OpenBoard(const std::function<void(P&)>& build, bool solved = false) {
        StartManagers();
        Step(4);
        if (solved) Record().thisTheStatusOfPuzzles.ListUnlockedPuzzleID.push_back("p_rot");
        P* made = nullptr;
        LoadGameplay([&] {
            game::PuzzleRoom& room = AddPuzzleView("p_rot", {kViewX, 0, 0}, {kViewX, 0});
            view = room.thisObj.get();
            cam = room.thisRoomCamera.get();
            made = &view->addComponent<P>();
            Seat(room, *made, "p_rot", false);
            build(*made);
            Register(room, "p_rot");
        });
        StepSeconds(1.2f);
        Go("p_rot");
        Step();
        return *made;
    }

    // A round piece of the view at (x, y) from its centre.
    engine::GameObject& Piece(const std::string& name, engine::Vec2 at, float radius = 0.9f,
                              engine::GameObject* parent = nullptr) {
        engine::GameObject& o = Obj(name, parent != nullptr ? parent : view);
        o.transform().setPosition({kViewX + at.x, at.y, 0});
        o.addComponent<engine::CircleCollider2D>().radius = radius;
        return o;
    }
    void Tap(engine::Vec2 at) { TapScreen(Screen(at)); }
    // Presses at `radius` from `centre` at `from` degrees, goes round to `to` degrees over a
    // few frames, and lets go there.
    void DragRound(engine::Vec2 centre, float radius, float from, float to, int steps = 8) {
        auto at = [&](float deg) {
            const float t = deg * engine::kDeg2Rad;
            return Screen({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
        };
        world->input().injectPointer(true, at(from));
        Step();
        for (int i = 1; i <= steps; ++i) {
            world->input().injectPointerMove(at(from + (to - from) * i / steps));
            Step();
        }
        world->input().injectPointer(false, at(to));
        Step();
    }

    engine::GameObject* view = nullptr;
    engine::Camera* cam = nullptr;
};

}  // namespace rotationtest
