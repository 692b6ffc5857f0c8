// Walking a room end to end never shows past the room's picture: at each supported screen,
// with Mira walked to both her limits, the room camera's view stays on the background (and is
// centred on it along a side where the view is the larger). She still reaches both limits.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "tests/game/exploration/RoomWalk.hpp"

namespace exploretest {
namespace {

constexpr float kTolerance = 1e-3f;
// Enough for a walk across the widest room and for the camera to settle after it.
constexpr int kWalkFrames = 480;
constexpr int kSettleFrames = 180;

// Empty when `view` stays on `room` along one side, else what is wrong.
std::string OffThePicture(const char* side, float viewMin, float viewMax, float roomMin,
                          float roomMax) {
    std::ostringstream out;
    if (viewMax - viewMin <= roomMax - roomMin + kTolerance) {
        if (viewMin < roomMin - kTolerance || viewMax > roomMax + kTolerance)
            out << side << " view " << viewMin << " .. " << viewMax << " passes the picture's "
                << roomMin << " .. " << roomMax;
    } else if (std::abs((viewMin + viewMax) - (roomMin + roomMax)) > 2.0f * kTolerance) {
        out << side << " view " << viewMin << " .. " << viewMax << " is wider than the picture's "
            << roomMin << " .. " << roomMax << " but not centred on it";
    }
    return out.str();
}

class RoomCamera : public RoomWalk {};

TEST_P(RoomCamera, TheViewStaysOnTheRoomsPictureWhileMiraWalksToBothLimits) {
    LaunchAtScreen();
    game::MainCode_Gameplay* gameplay = game::MainCode_Gameplay::GetInstance();
    ASSERT_NE(gameplay, nullptr);
    std::ostringstream report;
    const int rooms = ForEachWalkableRoom([&](game::Room& room) {
        game::Character* mira = room.CHARACTER();
        engine::Camera* camera = room.thisRoomCamera.get();
        engine::GameObject* background = room.gameObject().findChild("background");
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(background, nullptr);
        const engine::SpriteRenderer* picture = background->getComponent<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(mira->thisLimiSpaceLeft && mira->thisLimiSpaceRight);
        const engine::Rect bounds = picture->bounds();
        const float origin = room.gameObject().transform().position().x;
        // The first frame off the picture on each walk, with where Mira stood.
        auto walk = [&](const char* towards, bool right) {
            const float limit = right ? mira->thisLimiSpaceRight->position().x
                                      : mira->thisLimiSpaceLeft->position().x;
            if (right) {
                gameplay->CharacterMoveRight();
            } else {
                gameplay->CharacterMoveLeft();
            }
            std::string first;
            for (int f = 0; f < kWalkFrames + kSettleFrames; ++f) {
                if (f == kWalkFrames) gameplay->CharacterStop();
                Frames(1);
                const engine::Vec2 at = camera->transform().position().xy();
                const engine::Vec2 half = camera->viewSize() * 0.5f;
                std::string wrong =
                    OffThePicture("x", at.x - half.x, at.x + half.x, bounds.xMin(), bounds.xMax());
                if (wrong.empty())
                    wrong = OffThePicture("y", at.y - half.y, at.y + half.y, bounds.yMin(),
                                          bounds.yMax());
                if (!wrong.empty() && first.empty()) {
                    std::ostringstream line;
                    line << "\n  " << room.gameObject().name() << " walking " << towards
                         << ", Mira at " << mira->vPOS().x - origin << ": " << wrong;
                    first = line.str();
                }
            }
            report << first;
            EXPECT_NEAR(mira->vPOS().x, limit, mira->fSpeed * static_cast<float>(options.dt))
                << room.gameObject().name() << ": Mira stops short of her " << towards << " limit";
        };
        walk("right", true);
        walk("left", false);
    });
    EXPECT_GE(rooms, 13);
    EXPECT_EQ(report.str(), "") << "the camera shows past the room's picture:";
}

INSTANTIATE_TEST_SUITE_P(Supported, RoomCamera, kSupportedScreens, ScreenName);

}  // namespace
}  // namespace exploretest
