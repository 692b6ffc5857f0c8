#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/line_renderer.hpp"
#include "game/boards/lines/Puzzle111_Maincode.hpp"
#include "tests/game/boards/BoardViewTest.hpp"

namespace boardtest {
namespace {

using Cell = std::pair<int, int>;  // column, row from the bottom
using Path = std::vector<Cell>;

// Four by three; pair 1 in the top corners, pair 2 in the middle of the middle row:
//   1 . . 1
//   . 2 2 .
//   . . . .
// The answer: 1 along the top row, 2 straight across.
class PairBoardTest : public BoardViewTest {
  protected:
    // `lines` may be 0 to 2, as there are two answers; 0 makes a board with nothing to draw. It is
    // captured by value because the builder can run after this call has returned.
    void OpenBoard(int lines = 2) {
        Open([this, lines](engine::GameObject& o) -> game::Password& {
            board = &o.addComponent<game::Puzzle111_Maincode>();
            board->auTouchCard = Clip("touch");
            board->auConnected = Clip("connected");
            board->auWrong = Clip("wrong");
            // Maps an end's cell to the number of its pair. Cells not listed here are plain: they
            // keep their default value and get no light.
            const std::map<Cell, int> ends = {{{0, 2}, 1}, {{3, 2}, 1}, {{1, 1}, 2}, {{2, 1}, 2}};
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) {
                    engine::GameObject& piece = Piece("c", o, At({c, r}));
                    Obj("look", &piece);
                    auto& cell = piece.addComponent<game::Puzzle111_Cell>();
                    cell.thisGamePoint.ix = c;
                    cell.thisGamePoint.iy = r;
                    if (const auto e = ends.find({c, r}); e != ends.end()) {
                        cell.iValue = e->second;
                        Obj("light", &piece);
                    }
                    // The map is how the tests reach a cell, since all of them share the name "c".
                    // A new board overwrites the same twelve keys.
                    cells[{c, r}] = &cell;
                }
            const Path answers[] = {{{0, 2}, {1, 2}, {2, 2}, {3, 2}}, {{1, 1}, {2, 1}}};
            for (int i = 0; i < lines; ++i) {
                engine::GameObject& l = Obj("line", &o);
                l.addComponent<engine::LineRenderer>();
                auto& line = l.addComponent<game::Puzzle111_Line>();
                line.thisPuzzle = board;
                for (const Cell& c : answers[i]) line.LIST_SOLUTION.emplace_back(cells[c]);
                board->LIST_LINE.emplace_back(&line);
            }
            return *board;
        });
    }
    // Centres the four by three cells on the view: (0, 2) lies at (-1.5, 1) and (3, 0) at (1.5,
    // -1).
    static engine::Vec2 At(Cell c) { return {c.first - 1.5f, c.second - 1.0f}; }
    void Draw(const Path& path) {
        std::vector<engine::Vec2> points;
        for (const Cell& c : path) points.push_back(At(c));
        Stroke(points);
    }
    // The cells come out in the order they were drawn, so a thread drawn backwards gives a
    // different path.
    Path CellsOf(int line) {
        Path out;
        for (const auto& c : board->LIST_LINE[line]->LIST_CELL)
            out.push_back({c->thisGamePoint.iX(), c->thisGamePoint.iY()});
        return out;
    }
    // Ask only for the four ends, the cells that were given a light.
    bool Lit(Cell c) { return cells[c]->objLight->activeSelf(); }

    game::Puzzle111_Maincode* board = nullptr;
    std::map<Cell, game::Puzzle111_Cell*> cells;
};

TEST_F(PairBoardTest, AStrokeStaysOnlyAsAThreadBetweenTheTwoEndsOfOnePair) {
    const Path top = {{0, 2}, {1, 2}, {2, 2}, {3, 2}};
    struct Case {
        const char* what;
        Path stroke;
        Path kept;  // empty: rejected
    };
    const Case cases[] = {
        {"along the top", top, top},
        {"begun on plain cells, it starts at the first end",
         {{1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}},
         top},
        {"back over its own cells", {{0, 2}, {1, 2}, {2, 2}, {1, 2}, {2, 2}, {3, 2}}, top},
        {"a diagonal step is refused", {{0, 2}, {1, 2}, {2, 1}, {2, 2}, {3, 2}}, top},
        {"one past the end", {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}, {}},
        {"from 1 to 2", {{0, 2}, {0, 1}, {1, 1}}, {}},
        {"through an end of the other pair",
         {{0, 2}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
         {}},
        {"a jump", {{0, 2}, {2, 2}, {3, 2}}, {}},
        {"plain cells only", {{0, 0}, {1, 0}}, {}},
    };
    for (const Case& c : cases) {
        OpenBoard();
        Draw(c.stroke);
        Step();
        EXPECT_EQ(CellsOf(0), c.kept) << c.what;
        const bool kept = !c.kept.empty();
        EXPECT_EQ(Lit({0, 2}), kept) << c.what;
        EXPECT_EQ(Lit({3, 2}), kept) << c.what;
        EXPECT_EQ(board->LIST_LINE[0]->thisLineRender->positionCount(), kept ? 4 : 0) << c.what;
        EXPECT_EQ(board->LIST_LINE[1]->isShowing(), false) << c.what;
        const auto sounds = Sounds();
        EXPECT_EQ(Count(sounds, "connected"), kept ? 1 : 0) << c.what;
        EXPECT_EQ(Count(sounds, "wrong"), kept ? 0 : 1) << c.what;
        EXPECT_FALSE(board->UNLOCKED()) << c.what;
    }
}

TEST_F(PairBoardTest, TapsOnTheCellsInTurnDrawAThreadAndATapOffItsWayStartsAgain) {
    OpenBoard();
    Tap(At({0, 2}));
    Tap(At({1, 2}));
    EXPECT_EQ(CellsOf(0), (Path{{0, 2}, {1, 2}})) << "kept between taps";
    EXPECT_EQ(Count(Sounds(), "wrong"), 0);
    Tap(At({3, 0}));
    EXPECT_TRUE(CellsOf(0).empty()) << "a cell off its way starts again";
    EXPECT_EQ(Count(Sounds(), "wrong"), 1);

    for (const Cell& c : Path{{0, 2}, {1, 2}, {2, 2}, {3, 2}}) Tap(At(c));
    EXPECT_EQ(CellsOf(0), (Path{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(Count(Sounds(), "connected"), 1);
    EXPECT_FALSE(board->UNLOCKED()) << "a tapped thread half done never counts";
    Tap(At({1, 1}));
    EXPECT_FALSE(board->UNLOCKED());
    Tap(At({2, 1}));
    EXPECT_TRUE(board->UNLOCKED());
}

TEST_F(PairBoardTest, AStrokeIntoAnotherThreadIsLostAtOnceAndMayStartAgainOnAFreeEnd) {
    OpenBoard();
    Draw({{1, 1}, {2, 1}});
    ASSERT_EQ(CellsOf(0), (Path{{1, 1}, {2, 1}}));
    Sounds();
    Press(At({0, 2}));
    MoveTo(At({0, 1}));
    MoveTo(At({1, 1}));  // the other thread: this one is erased, silently
    EXPECT_TRUE(CellsOf(1).empty());
    EXPECT_FALSE(Lit({0, 2}));
    EXPECT_EQ(Count(Sounds(), "wrong"), 0);
    MoveTo(At({0, 1}));  // a plain cell does not start it again
    EXPECT_TRUE(CellsOf(1).empty());
    // The finger has stayed down since the first press: coming back to the free end (0, 2) is
    // enough to begin anew.
    for (Cell c : Path{{0, 2}, {1, 2}, {2, 2}, {3, 2}}) MoveTo(At(c));
    Release(At({3, 2}));
    EXPECT_EQ(CellsOf(1).size(), 4u);
    EXPECT_EQ(CellsOf(0).size(), 2u) << "the first thread is untouched";
    // The lines now hold each other's pairs and the board still opens, so it does not compare them
    // with their solutions.
    EXPECT_TRUE(board->UNLOCKED()) << "both threads drawn";
    EXPECT_EQ(Count(Sounds(), "unlock"), 1);
}

TEST_F(PairBoardTest, TheReleaseAfterTheLastThreadUnlocksAndABoardWithoutThreadsAtOnce) {
    OpenBoard();
    Draw({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
    EXPECT_FALSE(board->UNLOCKED());
    // Drawn from right to left, against the order of the solution, and accepted.
    Draw({{2, 1}, {1, 1}});
    EXPECT_TRUE(board->UNLOCKED());
    StepSeconds(1.5f);
    EXPECT_EQ(CellsOf(1), (Path{{2, 1}, {1, 1}})) << "the player's threads stay as drawn";
    Draw({{0, 0}, {1, 0}});
    // Four cells and two cells make the 6; the stroke on the solved board adds none.
    EXPECT_EQ(Count(Sounds(), "touch"), 6) << "a solved board takes no strokes";

    // The record still holds the unlock from above, and the next board would open solved.
    Record().thisTheStatusOfPuzzles.SetUnlock("p_board", false);
    OpenBoard(0);
    // The release of the tap runs the check, and with no lines there is no thread left to wait
    // for.
    Tap(At({0, 0}));
    EXPECT_TRUE(board->UNLOCKED());
}

TEST_F(PairBoardTest, ResetTakesEveryThreadBack) {
    OpenBoard();
    Draw({{1, 1}, {2, 1}});
    Sounds();
    board->ResetPuzzle();
    Step();
    EXPECT_TRUE(CellsOf(0).empty());
    EXPECT_FALSE(Lit({1, 1}));
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    EXPECT_FALSE((cells[{2, 1}]->IS_USED()));
    EXPECT_EQ(board->LIST_LINE[0]->thisLineRender->positionCount(), 0);
    EXPECT_EQ(Count(Sounds(), "reset"), 1);
    Draw({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
    EXPECT_EQ(CellsOf(0).size(), 4u) << "its cells are free again";
}

TEST_F(PairBoardTest, ASkippedBoardShowsTheAnswerAndASolvedOneComesBackSolved) {
    OpenBoard();
    // The 2 pair drawn into the first line, which the answer gives the 1 pair.
    Draw({{1, 1}, {2, 1}});
    board->Skip();
    StepSeconds(1.5f);
    EXPECT_EQ(CellsOf(0), (Path{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(CellsOf(1), (Path{{1, 1}, {2, 1}}));
    EXPECT_TRUE(Lit({3, 2}));

    Restart();
    ASSERT_TRUE(board->UNLOCKED());
    Step(2);
    EXPECT_EQ(CellsOf(0).size(), 4u);
    EXPECT_TRUE(Lit({0, 2}));
    EXPECT_TRUE(Lit({2, 1}));
    EXPECT_EQ(board->LIST_LINE[1]->thisLineRender->positionCount(), 2);
}

}  // namespace
}  // namespace boardtest
