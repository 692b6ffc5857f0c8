// The workshop clock's rings: nested bands dragged round one at a time, cogs geared to them.

#include <gtest/gtest.h>

#include <cmath>

#include "game/boards/rotations/Puzzle214_Circle.hpp"
#include "game/boards/rotations/Puzzle215_Maincode.hpp"
#include "game/puzzles/PuzzleAngles.hpp"
#include "tests/game/boards/rotations/RotationFixture.hpp"

namespace rotationtest {
namespace {

// (outer, inner) radius of each band.
constexpr float kBands[2][2] = {{2.8f, 2.0f}, {1.2f, 0.4f}};

// Two ring puzzles in one view, each ring with a cog of its own. OpenRings() refills rings and
// cogs each time it runs, so they belong to the board opened last.
class RingsTest : public RotationTest {
  protected:
    game::Puzzle215_Maincode& OpenRings(bool solved = false) {
        return OpenBoard<game::Puzzle215_Maincode>(
            [&](auto& p) {
                for (int i = 0; i < 2; ++i) {
                    engine::GameObject& o = Obj("ring" + std::to_string(i), view);
                    auto& hit = o.addComponent<engine::PolygonCollider2D>();
                    for (float r : {kBands[i][0], kBands[i][1]})
                        for (int k = 0; k <= 24; ++k) {
                            // The outer circle is drawn anticlockwise and the inner one clockwise,
                            // as one outline that meets itself along angle 0. That leaves the
                            // middle open, so a press there is not on this ring. At k = 6 the
                            // outer point is at 90 degrees and the inner one at -90.
                            const float t = (r == kBands[i][0] ? 1 : -1) * 2 * engine::kPi * k / 24;
                            hit.points.push_back({r * std::cos(t), r * std::sin(t)});
                        }
                    auto& ring = o.addComponent<game::Puzzle214_Circle>();
                    ring.thisPuzzle = &p;
                    ring.thisCamera = cam;
                    ring.auTouch = Clip("touch");
                    cogs[i] = &Obj("cog" + std::to_string(i), view, {4, 0, 0}).transform();
                    // The second value is the gearing: ring 0 turns its cog twice as far the same
                    // way, ring 1 one and a half times as far the other way.
                    ring.ChildCircles.push_back({cogs[i], i == 0 ? 2.0f : -1.5f, 0, {}});
                    rings[i] = &ring;
                    p.LIST_CRICLE.emplace_back(&ring);
                }
            },
            solved);
    }
    engine::Transform& Ring(int i) { return rings[i]->transform(); }
    int Angle(const engine::Transform& t) { return game::AngleZ360(&t); }
    // Halfway across the band, 2.4 for the outer ring and 0.8 for the inner, so a press there
    // lands on that ring.
    float Middle(int i) { return (kBands[i][0] + kBands[i][1]) / 2; }

    game::Puzzle214_Circle* rings[2] = {};
    engine::Transform* cogs[2] = {};
};

TEST_F(RingsTest, ARingFollowsTheFingerAcrossTwelveWithItsCogGearedAndTheOtherRingStill) {
    OpenRings();
    // Starting at 340, a turn of forty degrees passes through zero and ends at 20.
    Ring(0).setEulerZ(340);
    Ring(1).setEulerZ(90);
    Sounds();
    DragRound({0, 0}, Middle(0), 10, 50);  // forty degrees anticlockwise
    EXPECT_EQ(Count(Sounds(), "touch"), 1);
    EXPECT_NEAR(Angle(Ring(0)), 20, 1);
    EXPECT_NEAR(Angle(*cogs[0]), 80, 2) << "twice the ring's turn, with no jump at twelve";
    EXPECT_EQ(Angle(Ring(1)), 90);

    // Through the outer ring's hole the inner one is reached; its cog turns the other way.
    DragRound({0, 0}, Middle(1), 100, 80);
    EXPECT_NEAR(Angle(Ring(1)), 70, 1);
    // The ring turned by -20, and -20 times -1.5 is 30.
    EXPECT_NEAR(Angle(*cogs[1]), 30, 2);
    EXPECT_NEAR(Angle(Ring(0)), 20, 1);
}

TEST_F(RingsTest, LettingGoChecksEveryNotchWithinFourDegreesOfTwelve) {
    struct Case {
        float outer, inner;
        bool open;
    } cases[] = {{357, 4, true}, {0, 356, true}, {5, 0, false}, {0, 355, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer << " " << c.inner);
        ForgetProgress();
        auto& p = OpenRings();
        Ring(0).setEulerZ(c.outer);
        // The tap that lets it go turns it a step of five degrees first.
        Ring(1).setEulerZ(c.inner - 5.0f);
        Sounds();
        // Grabbed and let go: at the top, away from the seam of the ring's outline at its own
        // twelve o'clock.
        Tap({0, Middle(1)});
        EXPECT_EQ(Count(Sounds(), "touch"), 1) << "a ring was grabbed";
        EXPECT_EQ(p.isUnlocked(), c.open);
        if (c.open) {
            EXPECT_EQ(Angle(Ring(0)), 0) << "the rings click home";
        }
    }
}

TEST_F(RingsTest, EachTapTurnsARingFiveDegreesAnticlockwiseSoTapsAloneBringItHome) {
    auto& p = OpenRings();
    Ring(0).setEulerZ(340);
    Ring(1).setEulerZ(0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(p.isUnlocked()) << i;
        Tap({Middle(0), 0});
        if (i < 4) {
            EXPECT_EQ(Angle(Ring(0)), 340 + 5 * i);
        }
    }
    EXPECT_TRUE(p.isUnlocked());
    EXPECT_EQ(Angle(Ring(1)), 0) << "the other ring never turned";
    EXPECT_NEAR(Angle(*cogs[0]), 40, 1) << "its cog geared to the taps too";
}

TEST_F(RingsTest, SolvedRingsComeBackHomeAndNoLongerTurn) {
    OpenRings(true);
    EXPECT_EQ(Angle(Ring(0)), 0);
    Sounds();
    DragRound({0, 0}, Middle(0), 10, 60);
    EXPECT_EQ(Angle(Ring(0)), 0);
    EXPECT_EQ(Count(Sounds(), "touch"), 0);
}

}  // namespace
}  // namespace rotationtest
