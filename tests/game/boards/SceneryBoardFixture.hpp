#pragma once

// The small house of the scenery tests with one more puzzle view, "p_board", holding the
// puzzle under test and the pieces each test lays out on it; the player stands in it.

#include <functional>
#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/game/boards/PuzzleViewFixture.hpp"
#include "tests/game/scenery/SceneryFixture.hpp"

namespace boardtest {

class SceneryBoardTest : public PuzzleViewFixture<scenerytest::SceneryTest> {
  protected:
    // The view's middle in world units, far from the rooms.
    static constexpr float kX = 700.0f;

    // Builds the house with a view holding a P, lets `build` lay out the board (before the
    // creation steps run), and enters the view. A restart builds it the same way again.
    template <class P>
    P& OpenBoard(std::function<void(P&, engine::GameObject&)> build) {
        Open([this, build] {
            game::PuzzleRoom& room = AddPuzzleView("p_board", {}, {kX, 0});
            view = room.thisObj.get();
            camera = room.thisRoomCamera.get();
            P& made = view->addComponent<P>();
            Seat(room, made, "p_board");
            puzzle_ = &made;
            Register(room, "p_board");
            build(made, *view);
        });
        Go("p_board");
        Step();
        Sounds();
        return Board<P>();
    }
    template <class P>
    P& Board() {
        return *dynamic_cast<P*>(puzzle_);
    }

    // A pickable piece of the board at a point of the view (x from its middle).
    engine::GameObject& Piece(const std::string& name, engine::Vec2 at, float size = 1.0f) {
        engine::GameObject& o = Obj(name, view, {kX + at.x, at.y, 0});
        o.addComponent<engine::BoxCollider2D>().size = {size, size};
        return o;
    }
    // A marker without a collider.
    engine::Transform& Mark(const std::string& name, engine::Vec2 at) {
        return Obj(name, view, {kX + at.x, at.y, 0}).transform();
    }

    // Where an object stands, from the view's middle.
    engine::Vec2 At(const engine::GameObject& o) {
        const engine::Vec3 p = o.transform().position();
        return {p.x - kX, p.y};
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* view = nullptr;

  private:
    game::Password* puzzle_ = nullptr;
};

}  // namespace boardtest
