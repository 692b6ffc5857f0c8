#pragma once

// The house as it ships, at the screens it supports, visited room by room where Mira walks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "tests/game/GameFlowTest.hpp"

namespace exploretest {

struct Screen {
    const char* name;
    int width, height;
    engine::PixelRect safeArea;
};

// A 16:9 screen, a tall phone with a notch, and two tablets.
inline const auto kSupportedScreens =
    ::testing::Values(Screen{"1280x720", 1280, 720, {0, 0, 1280, 720}},
                      Screen{"2340x1080_notch", 2340, 1080, {132, 0, 2076, 1080}},
                      Screen{"1024x768", 1024, 768, {0, 0, 1024, 768}},
                      Screen{"2048x1536", 2048, 1536, {0, 0, 2048, 1536}});

inline std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), 'x', '_');
    return name;
}

class RoomWalk : public oldhouse_test::GameFlowTest, public ::testing::WithParamInterface<Screen> {
  protected:
    RoomWalk() : GameFlowTest(oldhouse_test::sourcePath("tests/game/exploration/flows"), "debug") {}

    engine::World& World() { return driver->world(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_EQ(driver->step(), "");
    }

    // The gameplay scene at this test's screen, settled.
    void LaunchAtScreen() {
        const Screen& screen = GetParam();
        options.screenW = screen.width;
        options.screenH = screen.height;
        options.safeArea = screen.safeArea;
        options.scene = "Gameplay";
        Relaunch();
        Frames(150);
    }

    // Shows each room where Mira walks in turn and hands it to `visit`; returns how many.
    int ForEachWalkableRoom(const std::function<void(game::Room&)>& visit) {
        game::TheRoomManager* rooms = game::TheRoomManager::GetInstance();
        EXPECT_NE(rooms, nullptr);
        if (rooms == nullptr) return 0;
        int visited = 0;
        for (const auto& handle : rooms->ListAllRoom) {
            game::Room* room = handle.get();
            if (room == nullptr || room->CHARACTER() == nullptr) continue;  // views have no walk
            rooms->Load(room);
            for (int i = 0; i < 300 && (rooms->CURRENT_ROOM() != room || rooms->isLoading); ++i)
                Frames(1);
            EXPECT_EQ(rooms->CURRENT_ROOM(), room);
            if (rooms->CURRENT_ROOM() != room) return visited;
            Frames(3);  // the room's camera fits itself to the screen in its first frame
            ++visited;
            visit(*room);
            if (::testing::Test::HasFatalFailure()) return visited;
        }
        return visited;
    }

    // Where the caption line shows: it takes no tap, but what lies under it cannot be read.
    engine::Rect CaptionLine() {
        engine::GameObject* line = World().findObject("/GameplayUI/Caption", true);
        EXPECT_NE(line, nullptr) << "the gameplay screen has no caption line";
        return line != nullptr ? engine::PlaceUi(*line).screenRect() : engine::Rect{};
    }
};

}  // namespace exploretest
