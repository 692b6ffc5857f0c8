// The drag boards: arrows slid along one track, and torn pieces dragged and turned.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boards/drags/Puzzle31_Maincode.hpp"
#include "game/boards/drags/Puzzle36_Maincode.hpp"
#include "game/puzzles/RotateObj.hpp"
#include "tests/game/boards/SceneryBoardFixture.hpp"

namespace boardtest {
namespace {

// Presses at `from`, moves the pointer in a few steps and lets go at `to`.
void DragFromTo(SceneryBoardTest& t, void (SceneryBoardTest::*press)(engine::Vec2),
                void (SceneryBoardTest::*move)(engine::Vec2),
                void (SceneryBoardTest::*release)(engine::Vec2), engine::Vec2 from,
                engine::Vec2 to) {
    (t.*press)(from);
    for (int i = 1; i <= 4; ++i) (t.*move)(from + (to - from) * (static_cast<float>(i) / 4.0f));
    (t.*release)(to);
}

// --- arrows on a track ---

class ArrowsTest : public SceneryBoardTest {
  protected:
    // Two arrows on rails at y 1 and -1 of one track from x -3 to 3; their marks at x -1
    // and 2.
    void OpenArrows() {
        // Both arrows start at x 0, 1 and 2 units from their marks, so the board opens unsolved.
        board = &OpenBoard<game::Puzzle36_Maincode>([this](auto& p, engine::GameObject&) {
            p.thisMoveArrow.tranLimitX_min = &Mark("min", {-3, 0});
            p.thisMoveArrow.tranLimitX_max = &Mark("max", {3, 0});
            // Each pair is the arrow's height and the x of its mark.
            const std::vector<std::pair<float, float>> arrows = {{1.0f, -1.0f}, {-1.0f, 2.0f}};
            for (std::size_t i = 0; i < arrows.size(); ++i) {
                const auto [y, target] = arrows[i];
                engine::GameObject& a = Piece("arrow" + std::to_string(i), {0, y});
                // The mark hangs 3 units above the arrow's rail, so a check by full distance could
                // not pass; only the x may count.
                p.thisCorrectArrowPos.push_back(
                    {&a.transform(), &Mark("mark" + std::to_string(i), {target, y + 3})});
            }
            p.auTouchOn = Clip("grab");
            p.auTouchOff = Clip("let_go");
        });
    }
    // The methods are named through ArrowsTest, the form C++ asks for when a base class's members
    // are protected, and handed on because DragFromTo is a free function.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        DragFromTo(*this, &ArrowsTest::Press, &ArrowsTest::MoveTo, &ArrowsTest::Release, from, to);
    }
    engine::Vec2 Arrow(int i) { return At(*view->findChild("arrow" + std::to_string(i))); }

    // Null until OpenArrows has run, so each test calls that first.
    game::Puzzle36_Maincode* board = nullptr;
};

// Each drag starts where the one before left the arrow, since a press picks up only what lies
// under it.
TEST_F(ArrowsTest, AnArrowFollowsThePointersXAlongItsRailAndStopsAtTheTracksEnds) {
    OpenArrows();
    // The pointer also climbs 1.5 units here, which must not lift the arrow off its rail.
    Drag({0, 1}, {1.5f, 2.5f});
    EXPECT_FLOAT_EQ(Arrow(0).x, 1.5f);
    EXPECT_FLOAT_EQ(Arrow(0).y, 1.0f) << "its height never changes";
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"grab", "let_go"}));
    // The pointer goes 2 units past the right end at 3, and in the next drag 3 past the left end
    // at -3; the arrow stops at the mark both times.
    Drag({1.5f, 1}, {5.0f, 1});
    EXPECT_FLOAT_EQ(Arrow(0).x, 3.0f);
    Drag({3.0f, 1}, {-6.0f, 0});
    EXPECT_FLOAT_EQ(Arrow(0).x, -3.0f);
    EXPECT_FLOAT_EQ(Arrow(1).x, 0.0f) << "only the picked arrow moves";
}

TEST_F(ArrowsTest, SolvedOnTheReleaseThatLeavesEveryArrowWithinHalfAUnitOfItsMark) {
    OpenArrows();
    // Arrow 0 stays at -1.49, 0.49 from its mark at -1, for the rest of the test. The unlock after
    // the last drag therefore also proves that this distance was accepted.
    Drag({0, 1}, {-1.49f, 1});
    EXPECT_FALSE(board->isUnlocked()) << "one arrow still far from its mark";
    Drag({0, -1}, {2.6f, -1});
    EXPECT_FALSE(board->isUnlocked()) << "0.6 off is not there";
    Drag({2.6f, -1}, {2.45f, -1});
    EXPECT_TRUE(board->isUnlocked()) << "0.49 and 0.45 off count, whatever the heights";
}

TEST_F(ArrowsTest, ATapOnAnArrowThenATapOffTheArrowsSlidesItThere) {
    OpenArrows();
    Tap({0, 1});
    Tap({-1.2f, 2.5f});
    EXPECT_NEAR(Arrow(0).x, -1.2f, 1e-4);
    EXPECT_FLOAT_EQ(Arrow(0).y, 1.0f);
    Tap({1.0f, 2.5f});
    EXPECT_NEAR(Arrow(0).x, -1.2f, 1e-4) << "one tap moves it once; the next needs a new choice";
    Tap({0, -1});
    Tap({9.0f, -2.0f});
    EXPECT_NEAR(Arrow(1).x, 3.0f, 1e-4) << "held at the track's end";
    Tap({3.0f, -1});
    Tap({2.2f, -2.0f});
    EXPECT_TRUE(board->isUnlocked()) << "solved by taps alone";
    EXPECT_EQ(Count(Sounds(), "grab"), 6);
}

TEST_F(ArrowsTest, ADragForgetsTheTappedArrow) {
    OpenArrows();
    Tap({0, 1});
    Drag({0, -1}, {1.0f, -1});
    Tap({-2.0f, 2.5f});
    EXPECT_NEAR(Arrow(0).x, 0.0f, 1e-4);
    EXPECT_NEAR(Arrow(1).x, 1.0f, 1e-4);
}

// The tap lands 2 units below the lower rail. The whole list of sounds is compared, so a "grab"
// would fail the test as well.
TEST_F(ArrowsTest, EveryReleaseSoundsAlsoAfterAPressOnNothing) {
    OpenArrows();
    Tap({0, -3.0f});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"let_go"}));
    EXPECT_FLOAT_EQ(Arrow(0).x, 0.0f);
}

// --- torn pieces ---

class PiecesTest : public SceneryBoardTest {
  protected:
    // Two pieces at x -2 and 2 whose places are at (-2, 2) and (2, 2).
    void OpenPieces() {
        // Each place is 2 units straight above its piece's start, so both pieces have to be moved
        // before the board can be whole.
        board = &OpenBoard<game::Puzzle31_Maincode>([this](auto& p, engine::GameObject&) {
            for (int i = 0; i < 2; ++i) {
                const float x = i == 0 ? -2.0f : 2.0f;
                engine::GameObject& o = Piece("piece" + std::to_string(i), {x, 0});
                o.addComponent<engine::SpriteRenderer>();
                auto& piece = o.addComponent<game::Puzzle31_Piece>();
                piece.tranCorrectPos = &Mark("place" + std::to_string(i), {x, 2});
                p.LIST_PIECES.emplace_back(&piece);
            }
            p.auTouch = Clip("turn");
            p.thisRotaObj.fSpeed = 0.5f;
        });
    }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        DragFromTo(*this, &PiecesTest::Press, &PiecesTest::MoveTo, &PiecesTest::Release, from, to);
    }
    engine::GameObject& PieceObj(int i) { return *view->findChild("piece" + std::to_string(i)); }
    // The angle comes back in whole degrees, which lets the tests compare it exactly once a turn
    // has ended.
    int Angle(int i) { return game::RotateObj::GetAngleZ360(&PieceObj(i).transform()); }

    game::Puzzle31_Maincode* board = nullptr;
};

TEST_F(PiecesTest, AShortPressAndReleaseTurnsThePieceAndALongerOneMovesIt) {
    OpenPieces();
    Drag({-2, 0}, {-1.9f, 0});
    // The turn runs over several frames, so the angle is read only after 20 of them.
    Step(20);
    EXPECT_EQ(Angle(0), 60);
    // Reading the sounds also empties the record: the count of 0 after the second drag holds only
    // because this turn is no longer in it.
    EXPECT_EQ(Count(Sounds(), "turn"), 1);
    EXPECT_NEAR(At(PieceObj(0)).x, -1.9f, 1e-4) << "a tap still follows the finger that far";

    Drag({-1.9f, 0}, {-1.65f, 0.1f});
    Step(20);
    EXPECT_EQ(Angle(0), 60) << "0.25 apart is a drag, not a tap";
    EXPECT_NEAR(At(PieceObj(0)).x, -1.65f, 1e-4);
    EXPECT_NEAR(At(PieceObj(0)).y, 0.1f, 1e-4);
    EXPECT_EQ(Count(Sounds(), "turn"), 0);
}

TEST_F(PiecesTest, APieceKeepsWhereItWasGrabbedUnderTheFinger) {
    OpenPieces();
    // The finger grabs piece 1, centred at (2, 0), at an offset of (0.3, 0.2). Let go at (0.3,
    // -1.0), the piece lies at that point less the offset, which is (0, -1.2).
    Drag({2.3f, 0.2f}, {0.3f, -1.0f});
    EXPECT_NEAR(At(PieceObj(1)).x, 0.0f, 1e-4);
    EXPECT_NEAR(At(PieceObj(1)).y, -1.2f, 1e-4);
}

TEST_F(PiecesTest, WholeWhenEveryPieceLiesWithinAThirdOfAUnitOfItsPlaceWhateverItsAngle) {
    OpenPieces();
    // The tap leaves piece 0 turned away from its first angle, and no later step turns it back.
    Tap({-2, 0});
    // This ends 0.29 above the place at (-2, 2) and counts. With the miss at 0.31 below, the two
    // distances bracket the limit closely.
    Drag({-2, 0}, {-2, 2.29f});
    EXPECT_FALSE(board->isUnlocked()) << "the other piece is still off";
    Drag({2, 0}, {2.31f, 2.0f});
    EXPECT_FALSE(board->isUnlocked()) << "0.31 off is not in its place";
    // The piece is taken at its centre and set down 0.28 below its place, so the limit holds for
    // height as well as for width.
    Drag({2.31f, 2.0f}, {2.0f, 1.72f});
    EXPECT_TRUE(board->isUnlocked()) << "the turned piece counts as placed";
}

TEST_F(PiecesTest, ATapOnAPieceThenATapOnTheBoardPutsItThere) {
    OpenPieces();
    Tap({-2, 0});
    Tap({-2, 2});
    EXPECT_NEAR(At(PieceObj(0)).x, -2.0f, 1e-4);
    EXPECT_NEAR(At(PieceObj(0)).y, 2.0f, 1e-4) << "its centre under the second tap";
    Tap({0, -3});
    EXPECT_NEAR(At(PieceObj(0)).y, 2.0f, 1e-4) << "moved once; the next needs a new choice";
    EXPECT_FALSE(board->isUnlocked());
    Tap({2, 0});
    Tap({2, 2.1f});
    EXPECT_TRUE(board->isUnlocked()) << "whole by taps alone";
}

TEST_F(PiecesTest, APressOffThePiecesMovesNothing) {
    OpenPieces();
    // The press falls midway between the pieces and the release right on piece 0. A piece is
    // chosen at the press alone: passing over one later neither picks it up nor turns it.
    Drag({0, 0}, {-2, 0});
    EXPECT_NEAR(At(PieceObj(0)).x, -2.0f, 1e-4);
    EXPECT_NEAR(At(PieceObj(1)).x, 2.0f, 1e-4);
    EXPECT_EQ(Count(Sounds(), "turn"), 0);
}

}  // namespace
}  // namespace boardtest
