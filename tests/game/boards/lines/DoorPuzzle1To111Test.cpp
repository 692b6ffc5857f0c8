#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/line_renderer.hpp"
#include "game/boards/lines/DoorPuzzle1To111.hpp"
#include "tests/game/boards/BoardViewTest.hpp"

namespace boardtest {
namespace {

using engine::Vec2;

// Four nails a, b, c, d; the door wants a, b, c. d belongs to no answer.
class DoorStrokeTest : public BoardViewTest {
  protected:
    // Replaces `door` and `line`, so pointers kept from an earlier call must not be used again.
    void OpenDoor(game::TheDataManager::MODE mode = game::TheDataManager::MODE::release) {
        Open(
            [this](engine::GameObject& o) -> game::Password& {
                door = &o.addComponent<game::DoorPuzzle1To111>();
                door->auTouchOn = Clip("touch");
                engine::GameObject& stroke = Obj("stroke", &o);
                // The renderer sits on the same object as the door's line component, so `line`
                // shows what the door draws.
                line = &stroke.addComponent<engine::LineRenderer>();
                door->thisLine = &stroke.addComponent<game::DrawLineRenderder>();
                // The map is walked in key order, so the answer is filled as a, b, c. Renaming a
                // nail could change the order the door asks for.
                for (const auto& [name, at] : kNails) {
                    engine::GameObject& nail = Piece(name, o, at);
                    if (name != "d") door->LIST_CORRECT_POINTS.emplace_back(&nail.transform());
                }
                return *door;
            },
            mode);
    }
    void StrokeThrough(const std::string& names) {
        std::vector<Vec2> points;
        // Each letter is one nail; `at` throws on a letter that has none.
        for (char n : names) points.push_back(kNails.at(std::string(1, n)));
        Stroke(points);
    }

    // Positions count from the view's centre, while the line's points are in world units; that is
    // why the checks add kCentre.x.
    const std::map<std::string, Vec2> kNails = {
        {"a", {-3, -2}}, {"b", {0, -2}}, {"c", {3, 2}}, {"d", {-3, 2}}};
    game::DoorPuzzle1To111* door = nullptr;
    engine::LineRenderer* line = nullptr;
};

TEST_F(DoorStrokeTest, OnlyTheRightPointsInTheRightOrderOpenTheDoor) {
    struct Case {
        const char* stroke;
        bool opens;
    };
    // "abcd" fails although its first three nails are the answer, so reaching c does not open the
    // door by itself.
    const Case cases[] = {
        {"ab", false},    // one short
        {"cba", false},   // reversed
        {"dabc", false},  // an extra point first
        {"abdc", false},  // an extra point inside
        {"abcd", false},  // an extra point after
        {"abac", true},   // a point touched again is already in the stroke
        {"abc", true},
    };
    for (const Case& c : cases) {
        // Without this the door would come back open after "abac" and "abc" would prove nothing.
        ForgetProgress();
        OpenDoor();
        StrokeThrough(c.stroke);
        EXPECT_EQ(door->UNLOCKED(), c.opens) << c.stroke;
        if (!c.opens) {
            // A wrong stroke is simply cleared.
            EXPECT_TRUE(door->LIST_POINTS.empty()) << c.stroke;
            Step();
            EXPECT_EQ(line->positionCount(), 0) << c.stroke;
        }
        const std::vector<std::string> sounds = Sounds();
        // A refused stroke sounds once for each of its letters: "dabc" gives 3 + 4 - 3 = 4 and
        // "ab" gives 2. An accepted one gives 3, so the second a in "abac" is silent.
        EXPECT_EQ(Count(sounds, "touch"), 3 + (c.opens ? 0 : int(std::string(c.stroke).size()) - 3))
            << c.stroke;
        EXPECT_EQ(Count(sounds, "unlock"), c.opens ? 1 : 0) << c.stroke;
    }
}

TEST_F(DoorStrokeTest, TapsOnThePointsInTurnDrawTheStrokeAndATapBesideThemStartsAgain) {
    OpenDoor();
    Tap(kNails.at("a"));
    Tap(kNails.at("b"));
    EXPECT_EQ(door->LIST_POINTS.size(), 2u) << "kept between taps";
    Tap({0, 0});
    EXPECT_TRUE(door->LIST_POINTS.empty()) << "a tap on no point starts again";
    Tap(kNails.at("a"));
    Tap(kNails.at("a"));
    EXPECT_TRUE(door->LIST_POINTS.empty()) << "a point already drawn starts again";
    for (const char* n : {"a", "b"}) Tap(kNails.at(n));
    EXPECT_FALSE(door->UNLOCKED());
    Tap(kNails.at("c"));
    EXPECT_TRUE(door->UNLOCKED());
}

TEST_F(DoorStrokeTest, TheStrokeFollowsTheFingerAndStaysOnceTheDoorOpens) {
    OpenDoor();
    Press(kNails.at("a"));
    MoveTo({-1.5f, -1});  // between nails: the loose end follows
    Step();
    // One point for nail a and one for the loose end at the finger.
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_NEAR(line->getPosition(1).x, kCentre.x - 1.5f, 1e-3f);
    EXPECT_NEAR(line->getPosition(1).y, -1.0f, 1e-3f);
    MoveTo(kNails.at("b"));
    MoveTo(kNails.at("c"));
    Release(kNails.at("c"));
    ASSERT_TRUE(door->UNLOCKED());
    StepSeconds(1.5f);
    // Three nails and the loose end make four points.
    ASSERT_EQ(line->positionCount(), 4);
    EXPECT_NEAR(line->getPosition(2).x, kCentre.x + 3, 1e-3f);

    // Solved, it takes no more strokes.
    Sounds();
    // Nail d would add a fourth point and a sound if the stroke were taken.
    StrokeThrough("d");
    EXPECT_EQ(door->LIST_POINTS.size(), 3u);
    EXPECT_EQ(Count(Sounds(), "touch"), 0);
}

TEST_F(DoorStrokeTest, ASkippedOrRestoredDoorShowsTheRightStroke) {
    OpenDoor();
    door->Skip();
    StepSeconds(1.5f);
    ASSERT_EQ(line->positionCount(), 4);
    EXPECT_NEAR(line->getPosition(0).x, kCentre.x - 3, 1e-3f);
    EXPECT_NEAR(line->getPosition(3).y, 2.0f, 1e-3f);

    Restart();
    EXPECT_TRUE(door->UNLOCKED());
    Step();
    // A restored door shows its stroke after a single frame, while the skipped one was given 1.5
    // seconds.
    ASSERT_EQ(line->positionCount(), 4);
    EXPECT_NEAR(line->getPosition(1).x, kCentre.x, 1e-3f);
}

}  // namespace
}  // namespace boardtest
