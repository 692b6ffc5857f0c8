#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "game/boards/slides/Puzzle310_Maincode.hpp"
#include "game/boards/slides/Puzzle310_Piece.hpp"
#include "tests/game/boards/PieceBoardFixture.hpp"

namespace {

using engine::Vec2;

struct Cell {
    int x, y;
    bool operator==(const Cell&) const = default;
};

// The pond of the yard: 6 x 6 points a unit apart, six stones, three boats.
class PondTest : public boardtest::PieceBoardTest {
  protected:
    // Centres the grid on the board: indexes 0 to 5 become -2.5 to 2.5, so {4, 3} lies at (1.5,
    // 0.5). This is an offset from the board's place; positions given straight to the board add
    // kAt.
    static Vec2 At(Cell c) { return {-2.5f + c.x, -2.5f + c.y}; }

    void OpenPond() {
        Open([this] {
            pond = &AddBoard<game::Puzzle310_Maincode>("p_pond");
            pond->isAllowReset = true;
            pond->auTouchPiece = Clip("touch");
            pond->auMovePiece = Clip("move");
            const std::array<Cell, 6> stones{{{4, 4}, {3, 4}, {2, 3}, {0, 2}, {5, 3}, {4, 1}}};
            std::array<std::array<game::Point*, 6>, 6> grid{};
            for (int x = 0; x < 6; ++x) {
                for (int y = 0; y < 6; ++y) {
                    auto& p = Piece("pt", At({x, y})).addComponent<game::Point>();
                    p.thisPuzzle = pond;
                    p.ix = x;
                    p.iy = y;
                    // Or-ing keeps a match found earlier in the list; plain assignment would leave
                    // only the last stone, {4, 1}, marked.
                    for (Cell s : stones) p.isStone = p.isStone || s == Cell{x, y};
                    grid[x][y] = &p;
                }
            }
            const char* names[] = {"moon", "star", "sun"};
            const Cell starts[] = {{0, 3}, {3, 3}, {5, 0}};
            const Cell goals[] = {{1, 0}, {4, 3}, {3, 2}};
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& o = Piece(names[i], At(starts[i]));
                o.addComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
                auto& piece = o.addComponent<game::Puzzle310_Piece>();
                piece.spreSymbol = &o.addComponent<engine::SpriteRenderer>();
                piece.sprSymbol = Sprite(std::string(names[i]));
                piece.sprBrightSymbol = Sprite(std::string(names[i]) + "_bright");
                piece.thisMoving.fSpeed = 8.0f;
                piece.thisPuzzle = pond;
                piece.thisCorrectPoint = grid[goals[i].x][goals[i].y];
                pond->LIST_PIECE.emplace_back(&piece);
                boats[i] = &piece;
            }
        });
        Step(2);  // the boats find their points
    }

    // Reads the point the boat holds, not its position on screen. A boat without a point gives
    // {-1, -1}, which equals no cell of the grid.
    Cell Of(int boat) const {
        const game::Point* p = boats[boat]->POINT();
        return p != nullptr ? Cell{p->ix, p->iy} : Cell{-1, -1};
    }
    // A swipe of one unit from the boat's point in the direction (dx, dy).
    void Swipe(int boat, int dx, int dy) {
        // The unit only gives the direction; the slide may go farther. A moon at {1, 3} swiped
        // down is dragged from (-1.5, 0.5) to (-1.5, -0.5) and ends at {1, 0}.
        const Vec2 from = At(Of(boat));
        Drag(from, from + Vec2{static_cast<float>(dx), static_cast<float>(dy)});
    }
    // Three boats hold three points before and after a move. A point left marked behind a boat
    // would give 4, a landing left unmarked 2.
    int UsedPoints() const {
        int used = 0;
        for (const auto& p : pond->ARRAY_POINT) used += p && p->isUsed ? 1 : 0;
        return used;
    }

    game::Puzzle310_Maincode* pond = nullptr;
    std::array<game::Puzzle310_Piece*, 3> boats{};
};

enum { MOON, STAR, SUN };

TEST_F(PondTest, TheAuthoredSevenMovesSolveThePondHalfASecondAfterTheLastRelease) {
    OpenPond();
    EXPECT_EQ(Of(MOON), (Cell{0, 3}));
    struct Move {
        int boat, dx, dy;
        Cell lands;
    };
    // The order matters. The sun crosses row 0 before the moon comes down to {1, 0}, which would
    // otherwise stop it at {2, 0}. The star leaves last because, standing at {3, 3}, it stops the
    // sun on its dock {3, 2}.
    const Move solution[] = {{MOON, 1, 0, {1, 3}}, {SUN, -1, 0, {0, 0}}, {MOON, 0, -1, {1, 0}},
                             {SUN, 0, 1, {0, 1}},  {SUN, 1, 0, {3, 1}},  {SUN, 0, 1, {3, 2}},
                             {STAR, 1, 0, {4, 3}}};
    for (const Move& m : solution) {
        Swipe(m.boat, m.dx, m.dy);
        EXPECT_EQ(Of(m.boat), m.lands) << "boat " << m.boat;
        EXPECT_EQ(UsedPoints(), 3);
    }
    // All three boats are docked by now, but the unlock waits half a second; 0.6 s passes that
    // with a little to spare.
    EXPECT_FALSE(pond->UNLOCKED()) << "not during the release";
    StepSeconds(0.6f);
    EXPECT_TRUE(pond->UNLOCKED());
    EXPECT_TRUE(Solved("p_pond"));
    EXPECT_EQ(Count(Sounds(), "unlock"), 1);
}

TEST_F(PondTest, ATapOnABoatThenATapBesideItSlidesItThatWaySoTapsAloneSolveThePond) {
    OpenPond();
    struct Move {
        int boat, dx, dy;
        Cell lands;
    };
    const Move solution[] = {{MOON, 1, 0, {1, 3}}, {SUN, -1, 0, {0, 0}}, {MOON, 0, -1, {1, 0}},
                             {SUN, 0, 1, {0, 1}},  {SUN, 1, 0, {3, 1}},  {SUN, 0, 1, {3, 2}},
                             {STAR, 1, 0, {4, 3}}};
    for (const Move& m : solution) {
        const Vec2 from = At(Of(m.boat));
        Tap(from);
        // Half a unit off: beside the boat, on no other.
        Tap(from + Vec2{0.5f * static_cast<float>(m.dx), 0.5f * static_cast<float>(m.dy)});
        StepSeconds(0.3f);
        EXPECT_EQ(Of(m.boat), m.lands) << "boat " << m.boat;
    }
    StepSeconds(0.6f);
    EXPECT_TRUE(pond->UNLOCKED());
}

TEST_F(PondTest, OnlyATapChoosesABoatAndAChoiceServesOneSlide) {
    OpenPond();
    Swipe(MOON, 1, 0);
    ASSERT_EQ(Of(MOON), (Cell{1, 3}));
    Tap(At({1, 3}) + Vec2{0, -0.5f});
    StepSeconds(0.3f);
    EXPECT_EQ(Of(MOON), (Cell{1, 3})) << "a swipe chooses nothing";

    Tap(At({1, 3}));
    Tap(At({1, 3}) + Vec2{0, -0.5f});
    StepSeconds(0.3f);
    EXPECT_EQ(Of(MOON), (Cell{1, 0}));
    Tap(At({1, 0}) + Vec2{0, 0.5f});
    StepSeconds(0.3f);
    EXPECT_EQ(Of(MOON), (Cell{1, 0})) << "the next slide needs a new tap on the boat";
}

TEST_F(PondTest, ASlideStopsBeforeStonesBoatsAndTheEdgeAndABlockedOneChangesNothing) {
    OpenPond();
    struct Case {
        int boat, dx, dy;
        Cell lands;
        bool moves;
    };
    // A reset follows each case, so all of them start from the opening layout. The touch sound is
    // expected even from a blocked boat, the move sound only from one that slides.
    const Case cases[] = {
        {MOON, 0, 1, {0, 5}, true},                               // to the edge
        {MOON, -1, 0, {0, 3}, false},                             // already at the edge
        {MOON, 1, 0, {1, 3}, true},                               // before the stone at (2, 3)
        {STAR, 0, 1, {3, 3}, false},                              // the stone right above
        {STAR, 0, -1, {3, 0}, true},  {SUN, 0, 1, {5, 2}, true},  // before the stone at (5, 3)
        {SUN, 1, 0, {5, 0}, false},
    };
    for (const Case& c : cases) {
        const Cell before = Of(c.boat);
        Swipe(c.boat, c.dx, c.dy);
        EXPECT_EQ(Of(c.boat), c.lands) << "boat " << c.boat << " by " << c.dx << "," << c.dy;
        const auto heard = Sounds();
        EXPECT_EQ(Count(heard, "touch"), 1);
        EXPECT_EQ(Count(heard, "move"), c.moves ? 1 : 0);
        StepSeconds(0.6f);
        pond->ResetPuzzle();
        Step(20);
        EXPECT_EQ(Of(c.boat), before);
        EXPECT_EQ(UsedPoints(), 3);
        Sounds();
    }
    // Boat against boat: the star goes down to the bottom row, the sun stops beside it.
    Swipe(STAR, 0, -1);
    // The star now rests at {3, 0}, which leaves the sun one free point, {4, 0}. The next swipe
    // finds none and must make no move sound.
    Swipe(SUN, -1, 0);
    EXPECT_EQ(Of(SUN), (Cell{4, 0}));
    Sounds();
    Swipe(SUN, -1, 0);
    EXPECT_EQ(Of(SUN), (Cell{4, 0}));
    EXPECT_EQ(Count(Sounds(), "move"), 0);
    EXPECT_EQ(UsedPoints(), 3);
    StepSeconds(0.6f);
    EXPECT_FALSE(pond->UNLOCKED());
}

TEST_F(PondTest, ABoatFollowsOnlyTheFirstDirectionOfAGestureAndNothingButABoatIsSwiped) {
    OpenPond();
    Press(At(Of(MOON)));
    // Half a unit to the right settles the direction and sends the moon to {1, 3}. The finger then
    // goes up while still down; had that counted too, the moon would end at {1, 5}.
    for (Vec2 to : {Vec2{-2.0f, 0.5f}, Vec2{-2.0f, 2.5f}}) {
        world->input().injectPointerMove(Screen(to));
        Step(2);
    }
    Release({-2.0f, 2.5f});
    EXPECT_EQ(Of(MOON), (Cell{1, 3})) << "right, then up without lifting: right only";

    Drag(At({2, 2}), At({2, 0}));  // an empty point
    EXPECT_EQ(Of(MOON), (Cell{1, 3}));
    EXPECT_EQ(Of(STAR), (Cell{3, 3}));
    EXPECT_EQ(Of(SUN), (Cell{5, 0}));
}

TEST_F(PondTest, ABoatOnItsDockShowsItsBrightSymbolInYellowAtOnce) {
    OpenPond();
    auto* face = boats[STAR]->spreSymbol.get();
    EXPECT_EQ(face->sprite, Sprite("star"));
    Swipe(STAR, 1, 0);
    EXPECT_EQ(face->sprite, Sprite("star_bright"));
    EXPECT_NEAR(face->color.g, 235.0f / 255.0f, 1e-6);
    EXPECT_NEAR(face->color.b, 4.0f / 255.0f, 1e-6);
    // Down from its dock the star stops at {4, 2}, above the stone at {4, 1}, and must lose both
    // the bright sprite and the tint.
    Swipe(STAR, 0, -1);
    EXPECT_EQ(face->sprite, Sprite("star"));
    EXPECT_EQ(face->color.b, 1.0f);
}

TEST_F(PondTest, ResetBringsEveryBoatHomeWithItsSoundAndTiesGoToTheLowerColumnThenRow) {
    OpenPond();
    Swipe(MOON, 1, 0);
    Swipe(SUN, -1, 0);
    StepSeconds(0.6f);
    Sounds();
    pond->ResetPuzzle();
    Step(20);
    EXPECT_EQ(Count(Sounds(), "reset"), 1);
    EXPECT_EQ(Of(MOON), (Cell{0, 3}));
    EXPECT_EQ(Of(SUN), (Cell{5, 0}));
    EXPECT_EQ(UsedPoints(), 3);
    EXPECT_NEAR(boats[SUN]->vPOS().x, kAt.x + 2.5f, 1e-4) << "glided home";

    struct Tie {
        Vec2 at;
        Cell wins;
    };
    // The moon is back on {0, 3}, and that point still wins the first tie: a held point stays a
    // candidate, a stone doesn't. In the second, {1, 2} and {1, 3} are both half a unit away and
    // the lower row wins.
    const Tie ties[] = {{{-2.0f, 0.0f}, {0, 3}},   // four points around it; (0, 2) is a stone
                        {{-1.5f, 0.0f}, {1, 2}}};  // one column, two rows
    for (const Tie& t : ties) {
        const auto* p = pond->GetCurrentPoint({kAt.x + t.at.x, kAt.y + t.at.y});
        ASSERT_NE(p, nullptr);
        EXPECT_EQ((Cell{p->ix, p->iy}), t.wins);
    }
    EXPECT_EQ(pond->GetCurrentPoint({kAt.x + 40.0f, kAt.y}), nullptr) << "nothing near";
}

TEST_F(PondTest, ASolvedPondLoadsSolvedWithItsBoatsDockedAndTakesNoSwipes) {
    OpenPond();
    pond->Skip();
    StepSeconds(1.2f);
    Restart();
    Step(2);
    EXPECT_TRUE(pond->UNLOCKED());
    EXPECT_EQ(Of(MOON), (Cell{1, 0}));
    EXPECT_EQ(Of(STAR), (Cell{4, 3}));
    EXPECT_EQ(Of(SUN), (Cell{3, 2}));
    // Column 1 is free above the moon, so a board still taking swipes would let it slide to {1,
    // 5}.
    Swipe(MOON, 0, 1);
    EXPECT_EQ(Of(MOON), (Cell{1, 0}));
    EXPECT_EQ(Count(Sounds(), "touch"), 0);
}

}  // namespace
