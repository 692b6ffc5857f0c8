#pragma once

// The small house of the exploration tests with one more view, "p_board", whose puzzle and
// pieces a test builds. Its camera shows ten units of height around the view's centre, so
// pieces are placed and touched in the view's own units.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "game/puzzles/Password.hpp"
#include "tests/game/boards/PuzzleViewFixture.hpp"
#include "tests/game/exploration/HouseFixture.hpp"

namespace boardtest {

class BoardViewTest : public PuzzleViewFixture<exploretest::HouseTest> {
  protected:
    using Build = std::function<game::Password&(engine::GameObject& view)>;
    static constexpr engine::Vec3 kCentre{600, 0, 0};

    // Managers and the gameplay scene with the view that `build` furnishes, past the settle
    // time, standing in the view.
    void Open(Build build, game::TheDataManager::MODE mode = game::TheDataManager::MODE::release) {
        building = std::move(build);
        StartManagers(mode);
        Step(4);
        LoadGameplay([this] { AddView(); });
        StepSeconds(1.2f);
        Go("p_board");
        Sounds();
    }
    // Saves, then starts over from what is on disk with the same view.
    void Restart() {
        data->Save();
        Step(3);
        Open(building);
    }

    // A touchable piece, one unit square unless sized, at a point of the view.
    engine::GameObject& Piece(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                              engine::Vec2 size = {1, 1}) {
        engine::GameObject& o = Obj(name, &parent);
        o.transform().setPosition({kCentre.x + at.x, kCentre.y + at.y, 0});
        o.addComponent<engine::BoxCollider2D>().size = size;
        return o;
    }

    // Down on the first point, over each of the others, up on the last.
    void Stroke(const std::vector<engine::Vec2>& points) {
        if (points.empty()) return;
        Press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
        Release(points.back());
    }

    game::Password* puzzle = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* view = nullptr;

  private:
    void AddView() {
        game::PuzzleRoom& room = AddPuzzleView("p_board", kCentre, {kCentre.x, kCentre.y});
        camera = room.thisRoomCamera.get();
        view = room.thisObj.get();
        puzzle = &building(*view);
        Seat(room, *puzzle, "p_board");
        Register(room, "p_board");
    }

    Build building;
};

}  // namespace boardtest
