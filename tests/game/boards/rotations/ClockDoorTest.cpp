// The workshop door's clock face: hands dragged round a dial of twelve marks.

#include <gtest/gtest.h>

#include <cmath>

#include "game/boards/rotations/DoorPuzzle21To211.hpp"
#include "tests/game/boards/rotations/RotationFixture.hpp"

namespace rotationtest {
namespace {

// Distance of the hour marks from the centre of the face.
constexpr float kMarks = 2.45f;

// Degrees anticlockwise from three o'clock of hour mark i (the way the pointer goes round).
float Towards(int hour) {
    // Three o'clock gives 0, IV gives -30 and X gives -210. The result may lie outside a single
    // turn, since it is used through sine and cosine.
    return 90.0f - 30.0f * static_cast<float>(hour);
}

class ClockDoorTest : public RotationTest {
  protected:
    game::DoorPuzzle21To211& OpenDoor(bool solved = false) {
        return OpenBoard<game::DoorPuzzle21To211>(
            [&](auto& d) {
                // Sine for x and cosine for y start at the top and go clockwise, so index 0 is
                // twelve o'clock and index 3 lies at (2.45, 0). An index is therefore its hour.
                for (int i = 0; i < 12; ++i) {
                    const float t = static_cast<float>(i) * 30.0f * engine::kDeg2Rad;
                    marks[i] = &Obj("mark" + std::to_string(i), view,
                                    {kMarks * std::sin(t), kMarks * std::cos(t), 0})
                                    .transform();
                    d.LIST_POS.emplace_back(marks[i]);
                }
                hour = Hand("hour", 1.55f, -60.0f);    // at II
                minute = Hand("minute", 2.2f, 60.0f);  // at X
                // Pairs each hand's tip with the mark it must point at: the hour hand at VII, the
                // minute hand at III.
                d.LIST_ARROW = {{hour->find("tip"), marks[7]}, {minute->find("tip"), marks[3]}};
                d.auTouchOn = Clip("touch");
            },
            solved);
    }
    // At angle 0 a hand points straight up, and clockwise is negative, 30 degrees an hour. The
    // grip runs from 0.3 out to the tip: for length 1.55 it is 1.25 long, centred at 0.925.
    engine::Transform* Hand(const std::string& name, float length, float start) {
        engine::GameObject& o = Obj(name, view);
        o.transform().setLocalEulerZ(start);
        auto& grip = o.addComponent<engine::BoxCollider2D>();
        grip.size = {0.7f, length - 0.3f};
        grip.offset = {0, (length + 0.3f) / 2};
        Obj("tip", &o, {0, length, 0});
        return &o.transform();
    }
    // Grabs a hand partway along and turns it from one hour to another.
    void Turn(float along, int from, int to) {
        // From X to IV is -210 to -30, which would run anticlockwise, so the end becomes -390.
        // From IV to III becomes -30 to -360, nearly a whole turn.
        float end = Towards(to);
        if (end > Towards(from)) end -= 360.0f;  // clockwise, as a clock goes
        DragRound({0, 0}, along, Towards(from), end, 12);
    }

    engine::Transform* marks[12] = {};
    engine::Transform* hour = nullptr;
    engine::Transform* minute = nullptr;
};

TEST_F(ClockDoorTest, TheNearestMarkWithinReachIsTheOneATipPointsAt) {
    auto& d = OpenDoor();
    const engine::Vec2 three{kViewX + kMarks, 0};
    EXPECT_EQ(d.NearestMark(three + engine::Vec2{-0.9f, 0.3f}), marks[3]);
    // The reach ends somewhere between 9.9 and 10.5 units from the mark.
    EXPECT_EQ(d.NearestMark(three + engine::Vec2{9.9f, 0}), marks[3]) << "just within reach";
    EXPECT_EQ(d.NearestMark(three + engine::Vec2{10.5f, 0}), nullptr) << "out of reach";
}

TEST_F(ClockDoorTest, AQuarterPastSevenOpensTheDoorAndAWrongTimeLeavesItShut) {
    auto& d = OpenDoor();
    Sounds();
    // At 1.8 from the centre the shorter hour hand cannot be grabbed, as it ends at 1.55.
    Turn(1.8f, 10, 4);  // the minute hand to IV
    EXPECT_EQ(Count(Sounds(), "touch"), 1);
    EXPECT_EQ(d.NearestMark(minute->find("tip")->position().xy()), marks[4]);
    // Radius 1.2 crosses both grips, but the minute hand now points at IV, well away from II.
    Turn(1.2f, 2, 7);  // the hour hand to VII
    EXPECT_EQ(d.NearestMark(hour->find("tip")->position().xy()), marks[7]);
    EXPECT_FALSE(d.isUnlocked());
    Turn(1.8f, 4, 3);
    EXPECT_TRUE(d.isUnlocked());
    const float minuteAngle = minute->eulerZ();
    Turn(1.8f, 3, 6);
    EXPECT_FLOAT_EQ(minute->eulerZ(), minuteAngle) << "an open door's hands stay put";
}

TEST_F(ClockDoorTest, EachTapMovesAHandOnAnHourClockwiseSoTapsAloneSetTheTime) {
    auto& d = OpenDoor();
    const auto tapHand = [&](float along, int at) {
        const float a = Towards(at) * engine::kDeg2Rad;
        Tap({along * std::cos(a), along * std::sin(a)});
    };
    for (int h = 2; h < 7; ++h) tapHand(1.2f, h);
    EXPECT_EQ(d.NearestMark(hour->find("tip")->position().xy()), marks[7]);
    EXPECT_FALSE(d.isUnlocked());
    for (int h = 10; h < 15; ++h) tapHand(1.8f, h % 12);
    EXPECT_EQ(d.NearestMark(minute->find("tip")->position().xy()), marks[3]);
    EXPECT_TRUE(d.isUnlocked());
}

TEST_F(ClockDoorTest, AnOpenedDoorsFaceShowsTheTimeThatOpenedItAfterARestart) {
    auto& d = OpenDoor(true);
    EXPECT_EQ(d.NearestMark(hour->find("tip")->position().xy()), marks[7]);
    EXPECT_EQ(d.NearestMark(minute->find("tip")->position().xy()), marks[3]);
}

}  // namespace
}  // namespace rotationtest
