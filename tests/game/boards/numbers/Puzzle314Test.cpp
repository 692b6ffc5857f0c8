#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "game/boards/numbers/Puzzle314_Maincode.hpp"
#include "tests/game/boards/BoardViewTest.hpp"

namespace boardtest {
namespace {

using engine::Vec2;

// The house's grid: rows from the top, "." a cell to write.
const char* const kGivens[9] = {"....2.487", "2..8.9...", "6..4..1..", "7...8264.", "94...7.1.",
                                "....5..72", ".89.4....", "12....8..", ".3.69.2.."};
// Indexed as [y][x] like the givens, and the two must agree wherever a given stands.
const char* const kSolution[9] = {"391526487", "274819365", "658473129", "715982643", "942367518",
                                  "863154972", "589241736", "126735894", "437698251"};

// Cells half a unit apart around the view's centre, givens without colliders as in the
// house; a palette of 1 to 9 and a key that writes 12, in a column to the right.
class NumberGridTest : public BoardViewTest {
  protected:
    void OpenGrid() {
        Open([this](engine::GameObject& o) -> game::Password& {
            grid = &o.addComponent<game::Puzzle314_Maincode>();
            grid->auTouchNumberUI = Clip("choose");
            grid->auTouchNumber = Clip("write");
            for (int v = 0; v < 10; ++v)
                grid->LIST_NUMBER_SPRITE.push_back({v, Sprite("digit" + std::to_string(v))});
            // Key v ends up at index v - 1, so LIST_NUMBER_UI[2] is the key for 3. The tenth key
            // writes 12, a value with no picture of its own.
            for (int v = 1; v <= 10; ++v) {
                engine::GameObject& key =
                    Piece("key" + std::to_string(v), o, KeyAt(v), {0.5f, 0.5f});
                key.addComponent<engine::SpriteRenderer>();
                // The ring is the key's first child, which is how the tests find it; it starts
                // hidden because no digit is chosen yet.
                Obj("ring", &key).setActive(false);
                auto& button = key.addComponent<game::Puzzle314_NumberUI>();
                button.iNumber = v == 10 ? 12 : v;
                grid->LIST_NUMBER_UI.emplace_back(&button);
            }
            grid->tranChoosed = &Obj("marker", &o).transform();
            // The boxes must exist before the cells, since AddCell puts each cell straight into
            // its box.
            for (int b = 0; b < 9; ++b)
                grid->LIST_NUMBER_GROUP.emplace_back(
                    &Obj("box" + std::to_string(b), &o)
                         .addComponent<game::Puzzle314_NumberGroup>());
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x) AddCell(o, x, y);
            return *grid;
        });
    }
    void AddCell(engine::GameObject& o, int x, int y) {
        const char given = kGivens[y][x];
        // Piece takes a place in the view, while Obj takes a position to which the view's centre
        // has to be added by hand. Both kinds of cell end up on the same grid.
        engine::GameObject& c = given == '.'
                                    ? Piece("c", o, CellAt(x, y), {0.5f, 0.5f})
                                    : Obj("c", &o, {kCentre.x + CellAt(x, y).x, CellAt(x, y).y, 0});
        engine::GameObject& digit = Obj("digit", &c);
        digit.addComponent<engine::SpriteRenderer>().sprite =
            Sprite(given == '.' ? "digit0" : std::string("given") + given);
        auto& cell = c.addComponent<game::Puzzle314_Number>();
        cell.thisPuzzle = grid;
        cell.isFix = given != '.';
        // 0 stands for an empty cell and adds nothing to a sum.
        cell.iNUMBER(given == '.' ? 0 : given - '0');
        cell.iX = x;
        cell.iY = y;
        cell.iSolution = kSolution[y][x] - '0';
        // Boxes count from the top left, three to a row: the cell at x 4, y 7 goes to 2 * 3 + 1 =
        // 7.
        grid->LIST_NUMBER_GROUP[(y / 3) * 3 + x / 3]->LIST_NUMBER.emplace_back(&cell);
    }
    // Row 0 is at the top, so y is turned round: (0, 0) lies at (-2, 2) and (8, 8) at (2, -2).
    static Vec2 CellAt(int x, int y) { return {(x - 4) * 0.5f, (4 - y) * 0.5f}; }
    // Key 1 is at height 2.5 and key 10 at -2. The column at x 3.5 stays clear of the grid, whose
    // last cells end at 2.25.
    static Vec2 KeyAt(int v) { return {3.5f, 2.5f - (v - 1) * 0.5f}; }

    game::Puzzle314_Number& At(int x, int y) { return *grid->ARRAY_NUMBER(x, y); }
    std::string Picture(int x, int y) { return At(x, y).thisSpriteRenderder->sprite->path; }
    void Choose(int v) { Tap(KeyAt(v)); }
    void Write(int x, int y) { Tap(CellAt(x, y)); }
    // Writes every empty cell with what `digit` says, by taps, key by key.
    void Fill(const std::function<int(int, int)>& digit) {
        // Going digit by digit needs one tap on each key that is used. A cell for which `digit`
        // gives something outside 1 to 9 is left as it is.
        for (int v = 1; v <= 9; ++v) {
            bool chosen = false;
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x) {
                    if (kGivens[y][x] != '.' || digit(x, y) != v) continue;
                    // The key is tapped only when the first cell that wants its digit turns up.
                    if (!chosen) Choose(v);
                    chosen = true;
                    Write(x, y);
                }
        }
    }
    int Solution(int x, int y) { return kSolution[y][x] - '0'; }

    game::Puzzle314_Maincode* grid = nullptr;
};

TEST_F(NumberGridTest, AChosenDigitIsWrittenIntoTappedCellsAndTheMarkerFollows) {
    OpenGrid();
    Write(0, 0);
    EXPECT_EQ(At(0, 0).iNUMBER(), 0) << "no digit chosen yet";

    Choose(3);
    // The chosen key turns white and shows its ring, the others are grey without one.
    EXPECT_EQ(grid->LIST_NUMBER_UI[2]->thisSpriteRenderer->color, engine::Color::white());
    EXPECT_EQ(grid->LIST_NUMBER_UI[0]->thisSpriteRenderer->color,
              engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(grid->LIST_NUMBER_UI[2]->gameObject().child(0)->activeSelf());
    EXPECT_FALSE(grid->LIST_NUMBER_UI[0]->gameObject().child(0)->activeSelf());
    Write(0, 0);
    Write(1, 0);
    EXPECT_EQ(At(1, 0).iNUMBER(), 3);
    EXPECT_EQ(Picture(1, 0), "digit3");
    // The marker sits on the cell written last, not on the first.
    EXPECT_EQ(grid->tranChoosed->position().xy(), At(1, 0).transform().position().xy());
    Write(4, 0);  // a given has no collider
    EXPECT_EQ(At(4, 0).iNUMBER(), 2);
    EXPECT_EQ(Picture(4, 0), "given2");
    const auto sounds = Sounds();
    EXPECT_EQ(Count(sounds, "choose"), 1);
    // The tap before any choice and the tap on the given wrote nothing, so neither made a sound.
    EXPECT_EQ(Count(sounds, "write"), 2);

    // Past nine the picture stays at 9, but the sum counts the real value.
    Choose(10);
    // The cell held 3: a written cell can be written over.
    Write(0, 0);
    EXPECT_EQ(At(0, 0).iNUMBER(), 12);
    EXPECT_EQ(Picture(0, 0), "digit9");
}

TEST_F(NumberGridTest, OnlyEveryLineAndEveryBoxAt45SolvesTheGrid) {
    struct Case {
        const char* what;
        std::function<int(int, int)> digit;
        bool solves;
    };
    // Two of the sums: the shifted rows put 1 2 3, 2 3 4 and 3 4 5 into the first box, 27 in all.
    // The twelve replaces the 9 at x 4 in the last row and makes that row 48.
    const Case cases[] = {
        {"the answer", [this](int x, int y) { return Solution(x, y); }, true},
        // Only sums count: repeated digits are fine.
        {"all fives", [](int, int) { return 5; }, true},
        // Each row and column holds 1 to 9, but the boxes do not make 45.
        {"shifted rows", [](int x, int y) { return (x + y) % 9 + 1; }, false},
        {"one cell off", [this](int x, int y) { return x == 0 && y == 0 ? 2 : Solution(x, y); },
         false},
        {"a twelve for a nine",
         [this](int x, int y) { return Solution(x, y) == 9 && x == 4 ? 12 : Solution(x, y); },
         false},
    };
    OpenGrid();
    for (const Case& c : cases) {
        // Every cell by the test's own hand, givens too, then the check a write runs.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) At(x, y).iNUMBER(c.digit(x, y));
        // Setting the numbers directly runs no check, so the test asks for it.
        grid->CheckFinish();
        EXPECT_EQ(grid->UNLOCKED(), c.solves) << c.what;
        // A solved grid would come back solved, so the record is cleared and the grid rebuilt.
        // After a wrong case the same grid serves again, as the next one overwrites all 81 cells.
        if (grid->UNLOCKED()) {
            Record().thisTheStatusOfPuzzles.SetUnlock("p_board", false);
            OpenGrid();
        }
    }
}

TEST_F(NumberGridTest, TheWriteThatCompletesTheLastSumUnlocksTheGrid) {
    OpenGrid();
    // The answer by taps, but for the bottom-right cell.
    Fill([this](int x, int y) { return x == 8 && y == 8 ? 5 : Solution(x, y); });
    // The last cell holds 5 where the answer has 1, so its row, its column and its box each make
    // 49.
    EXPECT_FALSE(grid->UNLOCKED());
    Choose(Solution(8, 8));
    // This one write brings all three sums down to 45 together.
    Write(8, 8);
    EXPECT_TRUE(grid->UNLOCKED());
    StepSeconds(1.5f);
    EXPECT_EQ(At(8, 8).iNUMBER(), 1) << "a grid that adds up stays as written";
    EXPECT_EQ(Count(Sounds(), "unlock"), 1);
}

TEST_F(NumberGridTest, ResetClearsWhatWasWrittenAndKeepsTheGivensAndTheChosenDigit) {
    OpenGrid();
    Choose(7);
    Write(0, 0);
    Write(8, 8);
    Sounds();
    grid->ResetPuzzle();
    EXPECT_EQ(At(0, 0).iNUMBER(), 0);
    EXPECT_EQ(Picture(0, 0), "digit0");
    EXPECT_EQ(At(8, 8).iNUMBER(), 0);
    EXPECT_EQ(At(4, 0).iNUMBER(), 2);
    EXPECT_EQ(Count(Sounds(), "reset"), 1);
    // No key is tapped after the reset, so the 7 written here is the digit chosen before it.
    Write(1, 0);
    EXPECT_EQ(At(1, 0).iNUMBER(), 7);
}

TEST_F(NumberGridTest, ASkippedGridShowsTheAnswerAndASolvedOneComesBackSolved) {
    OpenGrid();
    Choose(1);
    Write(0, 0);
    // The skip has to replace the wrong 1 at (0, 0) with 3 as well as fill the cells nobody wrote.
    grid->Skip();
    StepSeconds(1.5f);
    EXPECT_EQ(At(0, 0).iNUMBER(), 3);
    // The cell at (5, 5) was empty and its answer is 4, so its picture must have changed to
    // "digit4" along with the number.
    EXPECT_EQ(Picture(5, 5), "digit" + std::to_string(Solution(5, 5)));

    Restart();
    ASSERT_TRUE(grid->UNLOCKED());
    Step(2);
    EXPECT_EQ(At(0, 0).iNUMBER(), 3);
    EXPECT_EQ(At(8, 8).iNUMBER(), 1);
    // The 9 differs from the 3 in the cell, so a tap that was still taken would show.
    Choose(9);
    Write(0, 0);
    EXPECT_EQ(At(0, 0).iNUMBER(), 3) << "a solved grid takes no taps";
}

}  // namespace
}  // namespace boardtest
