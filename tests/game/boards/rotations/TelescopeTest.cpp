// The attic's telescope: lens wheels in a row, each turned by dragging, lined up with their
// neighbours.

#include <gtest/gtest.h>

#include "game/boards/rotations/Puzzle117_Maincode.hpp"
#include "game/puzzles/PuzzleAngles.hpp"
#include "tests/game/boards/rotations/RotationFixture.hpp"

namespace rotationtest {
namespace {

// Wheel centres three units apart; with a radius of 1.1 the wheels do not overlap, so a press is
// on one wheel at most.
constexpr engine::Vec2 kWheels[] = {{-3, 0}, {0, 0}, {3, 0}};

class TelescopeTest : public RotationTest {
  protected:
    game::Puzzle117_Maincode& OpenTelescope(bool solved = false) {
        return OpenBoard<game::Puzzle117_Maincode>(
            [&](auto& t) {
                // Added from left to right, so neighbours in the list are neighbours in the row.
                for (int i = 0; i < 3; ++i)
                    t.LIST_CRICLE.emplace_back(
                        &Piece("wheel" + std::to_string(i), kWheels[i], 1.1f).transform());
                t.auTouch = Clip("touch");
            },
            solved);
    }
    int Angle(game::Puzzle117_Maincode& t, int i) {
        return game::AngleZ360(t.LIST_CRICLE[i].get());
    }
    // Sets the wheels' angles in list order; give no more values than there are wheels.
    void Lay(game::Puzzle117_Maincode& t, std::initializer_list<float> angles) {
        int i = 0;
        for (float a : angles) t.LIST_CRICLE[i++]->setEulerZ(a);
    }
};

TEST_F(TelescopeTest, AWheelTurnsWithTheFingerFromWhereItWasGrabbedAndNoOtherMoves) {
    auto& t = OpenTelescope();
    // The fixture gives the wheels no angle, so it is the puzzle that turns each one away from
    // home at the start.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(Angle(t, i), 10);
        EXPECT_LE(Angle(t, i), 359);
    }
    Lay(t, {30, 200, 300});
    Sounds();
    DragRound(kWheels[0], 0.8f, 90, 150);  // grabbed anywhere, turned sixty degrees
    EXPECT_EQ(Count(Sounds(), "touch"), 1);
    EXPECT_NEAR(Angle(t, 0), 90, 1);
    EXPECT_EQ(Angle(t, 1), 200);
    // This small circle stays between 2.2 and 2.8 above the row, clear of the wheels.
    DragRound({0, 2.5f}, 0.3f, 0, 180);  // between the wheels: nothing
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Angle(t, 1), 200);
}

TEST_F(TelescopeTest, LettingGoOpensItWhenEachLineRunsWithinFiveDegreesOfItsNeighbours) {
    struct Case {
        float a, b, c;
        bool open;
    } cases[] = {
        {120, 123, 125, true},
        {358, 1, 3, true},  // across three o'clock the lines still run together
        {120, 126, 126, false},
        {10, 190, 10, false},  // parallel, but the stars point opposite ways
        {0, 5, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        ForgetProgress();
        auto& t = OpenTelescope();
        // The tap that lets it go turns it a step of five degrees first.
        Lay(t, {c.a, c.b - 5.0f, c.c});
        Tap(kWheels[1]);
        EXPECT_EQ(t.isUnlocked(), c.open);
    }
}

TEST_F(TelescopeTest, EachTapTurnsAWheelFiveDegreesSoTapsAloneLineThemUp) {
    auto& t = OpenTelescope();
    Lay(t, {40, 30, 50});
    for (int i = 0; i < 2; ++i) Tap(kWheels[0]);
    EXPECT_EQ(Angle(t, 0), 50);
    EXPECT_EQ(Angle(t, 1), 30) << "only the tapped wheel turns";
    EXPECT_FALSE(t.isUnlocked());
    for (int i = 0; i < 4; ++i) Tap(kWheels[1]);
    EXPECT_TRUE(t.isUnlocked());
}

TEST_F(TelescopeTest, SolvedWheelsSwingHomeAStepAFrameTheShortWayAndStayHome) {
    auto& t = OpenTelescope();
    Lay(t, {358, 358, 1});
    Tap(kWheels[0]);  // five degrees on, to 3
    ASSERT_TRUE(t.isUnlocked());
    Step();
    EXPECT_FLOAT_EQ(t.LIST_CRICLE[0]->eulerZ(), 1.5f);
    EXPECT_FLOAT_EQ(t.LIST_CRICLE[1]->eulerZ(), 359.5f);
    Step(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Angle(t, i), 0);

    auto& again = OpenTelescope(true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Angle(again, i), 0) << "home after a restart";
    DragRound(kWheels[0], 0.8f, 90, 150);
    EXPECT_EQ(Angle(again, 0), 0);
}

}  // namespace
}  // namespace rotationtest
