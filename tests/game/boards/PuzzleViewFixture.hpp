#pragma once

// How every board test builds its puzzle view in a small test house: the inactive view under
// the rooms with its PuzzleRoom and a camera of size 5, the puzzle seated in it, and the view
// known to the room manager. `House` is the small house the test starts from.

#include <string>

#include "engine/core/camera.hpp"
#include "game/exploration/Room.hpp"
#include "game/puzzles/Password.hpp"
#include "tests/game/exploration/HouseFixture.hpp"

namespace boardtest {

template <class House>
class PuzzleViewFixture : public House {
  protected:
    // The view `id` standing at `at` among the rooms, its camera looking at `look`.
    game::PuzzleRoom& AddPuzzleView(const std::string& id, engine::Vec3 at, engine::Vec2 look) {
        engine::GameObject& o = this->Obj(id, this->roomsObject);
        o.setActive(false);
        o.transform().setPosition(at);
        auto& room = o.addComponent<game::PuzzleRoom>();
        room.thisObj = &o;
        lens_ = &this->AddCamera(o, "cam", {look.x, look.y, -10}, 5, 0,
                                 exploretest::CAMERA::puzzle_room_camera);
        look_ = look;
        room.thisRoomCamera = lens_;
        return room;
    }
    // Makes `puzzle` the view's own under `id`, seen through the view's camera; with
    // `sounds`, it unlocks and resets with the house's test clips.
    void Seat(game::PuzzleRoom& room, game::Password& puzzle, const std::string& id,
              bool sounds = true) {
        puzzle.strPuzzleId = id;
        if (sounds) {
            puzzle.auUnlock = this->Clip("unlock");
            puzzle.auReset = this->Clip("reset");
        }
        puzzle.AddCamera(room.thisRoomCamera.get());
        room._password = &puzzle;
    }
    // The room manager lists the view and the test finds it by `id`.
    void Register(game::PuzzleRoom& room, const std::string& id) {
        this->rooms->ListAllRoom.emplace_back(&room);
        this->roomByName[id] = &room;
    }

    // The finger, at points of the last view added, from the middle its camera looks at.
    engine::Vec2 Screen(engine::Vec2 at) const {
        return lens_->worldToScreen({look_.x + at.x, look_.y + at.y, 0});
    }
    void Press(engine::Vec2 at) {
        this->world->input().injectPointer(true, Screen(at));
        this->Step();
    }
    void MoveTo(engine::Vec2 at) {
        this->world->input().injectPointerMove(Screen(at));
        this->Step();
    }
    void Release(engine::Vec2 at) {
        this->world->input().injectPointer(false, Screen(at));
        this->Step();
    }
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }

  private:
    engine::Camera* lens_ = nullptr;
    engine::Vec2 look_{};
};

}  // namespace boardtest
