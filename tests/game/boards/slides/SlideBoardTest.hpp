#pragma once

// The shipped house in debug mode with one of the sliding boards' views open: a new game is
// started by the menu, then the test walks into the view through the room manager and moves
// pieces with the pointer, as a finger would.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/world.hpp"
#include "engine/driver/script.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "tests/game/boards/BoardFlowTest.hpp"

namespace slidetest {

class SlideBoardTest : public boardtest::BoardFlowTest {
  protected:
    // Script commands, run at once; the test fails on the first error.
    void Do(const std::string& commands) {
        std::istringstream script(commands);
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver, out, err);
        EXPECT_EQ(runner.run(script, "inline"), 0) << err.str();
    }
    void NewGame() {
        Do("wait 3.2\ntap /MenuCanvas/SafeArea/NewGame\nwait 4.2\n"
           "tap /StoryCanvas/TextPanel/Next\ntap /StoryCanvas/TextPanel/Next\n"
           "tap /StoryCanvas/TextPanel/Next\ntap /StoryCanvas/TextPanel/Next\nwait 5\n"
           "tap @Tutorial.buBack\nframes 2\n");
    }
    // A later launch: the menu, then the house where it was left.
    void Continue() { Do("restart\nwait 3.2\ntap /MenuCanvas/SafeArea/Play\nwait 5\n"); }
    engine::World& World() { return driver->world(); }
    engine::GameObject* Find(const std::string& path, bool includeInactive = true) {
        return World().findObject(path, includeInactive);
    }
    template <class T>
    T* Board(const std::string& view) {
        engine::GameObject* o = Find("/Rooms/" + view);
        return o != nullptr ? o->getComponent<T>() : nullptr;
    }
    // Into a view by the room manager, and a second for it to settle.
    void Enter(const std::string& view) {
        auto* room = Find("/Rooms/" + view);
        ASSERT_NE(room, nullptr) << view;
        game::TheRoomManager::GetInstance()->Load(room->getComponent<game::Room>());
        Do("wait 1");
    }
    engine::Camera& ViewCamera(const std::string& view) {
        return *Find("/Rooms/" + view + "/cam")->getComponent<engine::Camera>();
    }
    // The pointer pressed at `from`, moved over a few frames, released at `to` (world units
    // of the view's camera).
    void DragWorld(const std::string& view, engine::Vec2 from, engine::Vec2 to) {
        const engine::Camera& cam = ViewCamera(view);
        engine::Input& input = World().input();
        input.injectPointer(true, cam.worldToScreen({from.x, from.y, 0}));
        driver->step();
        for (int i = 1; i <= 6; ++i) {
            const engine::Vec2 at = from + (to - from) * (static_cast<float>(i) / 6.0f);
            input.injectPointerMove(cam.worldToScreen({at.x, at.y, 0}));
            driver->step();
        }
        input.injectPointer(false, cam.worldToScreen({to.x, to.y, 0}));
        driver->step();
        driver->step();
    }
    void TapWorld(const std::string& view, engine::Vec2 at) { DragWorld(view, at, at); }
    engine::Vec2 Where(const std::string& path) { return Find(path)->transform().position().xy(); }
};

}  // namespace slidetest
