/*
 * Tests the landing's portrait, a sliding picture of seven parts and two blanks on nine cells. The
 * first tests need no game: they check the rule for where a tapped part goes, then search all
 * arrangements to show that each can be brought back to the picture. The rest play the shipped
 * board, turning its sprites into numbers so that it can be compared with the plain board in
 * PortraitBoard.hpp, which also supplies the shortest solution. NumberParts must run before Shown,
 * and again after a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/boards/slides/Puzzle216_Maincode.hpp"
#include "tests/game/boards/slides/PortraitBoard.hpp"
#include "tests/game/boards/slides/SlideBoardTest.hpp"

namespace slidetest {
namespace {

TEST(SlidingPictureRules, ATapFillsTheFirstEmptyOfRightLeftUpDownInsideTheGrid) {
    struct Case {
        Cell tapped;
        std::vector<Cell> empty;
        std::optional<Cell> expected;
    };
    // The cases drop the preferred neighbours one by one: right wins over the rest, then left,
    // then up, then down. Up is y + 1, so (2,3) lies above (2,2). Diagonal blanks such as (1,1) do
    // not count.
    const std::vector<Case> cases = {
        {{2, 2}, {{3, 2}, {1, 2}, {2, 3}, {2, 1}}, Cell{3, 2}},
        {{2, 2}, {{1, 2}, {2, 3}}, Cell{1, 2}},
        {{2, 2}, {{2, 1}, {2, 3}}, Cell{2, 3}},
        {{2, 2}, {{2, 1}}, Cell{2, 1}},
        {{2, 2}, {{1, 1}, {3, 3}}, std::nullopt},
        // At the extent's border the cell itself is looked at, and it is not empty.
        {{4, 5}, {{3, 5}}, Cell{3, 5}},
        {{0, 0}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Three answers are possible: no value outside the grid, true for an empty cell, false for
        // a taken one.
        const auto isEmpty = [&](Cell at) -> std::optional<bool> {
            if (at.x < 0 || at.x > 4 || at.y < 0 || at.y > 5) return std::nullopt;
            return std::find(c.empty.begin(), c.empty.end(), at) != c.empty.end();
        };
        EXPECT_EQ(game::Puzzle216_Maincode::EmptyNeighbourOf(c.tapped, {5, 6}, isEmpty), c.expected)
            << c.tapped.x << "," << c.tapped.y;
    }
}

// Every arrangement of the seven parts and two blanks, as any shuffle may leave them, can be
// slid back to the picture, although a tap cannot choose between two empty neighbours.
TEST(SlidingPictureRules, EveryArrangementOfThePortraitCanBeSlidBackWhole) {
    Board3 start = Goal();
    // next_permutation goes from the lowest order to the highest, so without sorting first the
    // loop would miss the arrangements below the goal.
    std::sort(start.begin(), start.end());
    std::vector<Board3> all;
    std::unordered_map<long long, int> id;
    do {
        id.emplace(Key(start), static_cast<int>(all.size()));
        all.push_back(start);
    } while (std::next_permutation(start.begin(), start.end()));
    // Nine cells with two equal blanks give 9! / 2 = 181440 different boards; next_permutation
    // does not repeat a board for swapped blanks.
    ASSERT_EQ(all.size(), 181440u);
    // into[t] lists the boards from which one tap leads to t. Taps cannot simply be undone, as a
    // part with two empty neighbours takes the first, so the moves are stored backwards and one
    // search from the goal covers all boards.
    std::vector<std::vector<int>> into(all.size());
    for (std::size_t s = 0; s < all.size(); ++s)
        for (int i = 0; i < 9; ++i) {
            const int t = id.at(Key(AfterTap(all[s], i)));
            // A tap that moves nothing leads back to the same board and is left out.
            if (t != static_cast<int>(s)) into[t].push_back(static_cast<int>(s));
        }
    std::vector<bool> reaches(all.size(), false);
    std::deque<int> queue{id.at(Key(Goal()))};
    reaches[queue.front()] = true;
    // Starts at 1 for the goal itself, which is marked before the search begins.
    std::size_t count = 1;
    while (!queue.empty()) {
        const int t = queue.front();
        queue.pop_front();
        for (int s : into[t])
            if (!reaches[s]) {
                // Marked when it enters the queue, not when it leaves, so a board reached by
                // several ways is counted once.
                reaches[s] = true;
                ++count;
                queue.push_back(s);
            }
    }
    EXPECT_EQ(count, all.size());
}

// The landing's portrait as shipped.
class PortraitTest : public SlideBoardTest {
  protected:
    void SetUp() override {
        NewGame();
        Enter("p_portrait");
        board = Board<game::Puzzle216_Maincode>("p_portrait");
        ASSERT_NE(board, nullptr);
        // NumberParts reads the cells' original sprites, so the board must have finished setting
        // itself up.
        ASSERT_TRUE(board->isInitDone);
        NumberParts();
    }
    // Each cell's own part by the number Goal() gives it.
    void NumberParts() {
        part.clear();
        // A blank cell has no sprite, so the null pointer stands for 0, the blank in Board3.
        part[nullptr] = 0;
        int n = 1;
        // Walks the cells in the same index order as Goal(), so the parts get 1 to 7 at indices 1
        // to 7, and the blank corners, 0 and 8, are passed over.
        for (int i = 0; i < 9; ++i)
            if (auto* sprite = board->CellAt(CellOf(i))->sprOriginal.get()) part[sprite] = n++;
    }
    // The board as it shows, in the numbering of Goal().
    Board3 Shown() {
        Board3 b{};
        // Throws if a cell shows a sprite that NumberParts has not seen, as after a restart
        // without numbering again.
        for (int i = 0; i < 9; ++i) b[i] = part.at(board->CellAt(CellOf(i))->sprSPRITE().get());
        return b;
    }
    void TapCell(int i) {
        const Cell c = CellOf(i);
        TapWorld("p_portrait", Where("/Rooms/p_portrait/cell_" + std::to_string(c.x) + "_" +
                                     std::to_string(c.y)));
    }
    std::vector<int> Solution() { return TapsToPicture(Shown()); }

    game::Puzzle216_Maincode* board = nullptr;
    std::map<const engine::Sprite*, int> part;
};

TEST_F(PortraitTest, TappedPartsSlideBackToThePictureWhichOpensTheNicheAndStaysWhole) {
    // A shuffle may leave the picture whole; the player would shuffle again.
    while (Shown() == Goal()) board->ResetPuzzle();
    const std::vector<int> taps = Solution();
    ASSERT_FALSE(taps.empty());
    for (std::size_t k = 0; k < taps.size(); ++k) {
        EXPECT_FALSE(board->isUnlocked()) << "before tap " << k + 1;
        // Worked out before the tap from the board as shown, so that each tap checks the real
        // board against the rule, not just the final picture.
        const Board3 expected = AfterTap(Shown(), taps[k]);
        TapCell(taps[k]);
        EXPECT_EQ(Shown(), expected) << "tap " << k + 1;
    }
    EXPECT_TRUE(board->isUnlocked());
    Do("wait 1.6");
    EXPECT_TRUE(Find("/Rooms/landing/niche/cl_niche/open")->activeSelf()) << "the key shows";

    Continue();
    Enter("p_portrait");
    board = Board<game::Puzzle216_Maincode>("p_portrait");
    // The parts are known by sprite pointer, and the restarted board may hold others, so the
    // numbering is made again.
    NumberParts();
    EXPECT_EQ(Shown(), Goal()) << "no new shuffle for a solved picture";
    Enter("landing");
    EXPECT_TRUE(Find("/Rooms/landing/niche/cl_niche/open")->activeSelf());
}

TEST_F(PortraitTest, ASkipShowsThePictureWholeASecondLater) {
    board->Skip();
    Do("wait 1.1");
    EXPECT_EQ(Shown(), Goal());
}

TEST_F(PortraitTest, TapsOnBlanksOrPartsWithoutAnEmptyNeighbourChangeNothing) {
    const Board3 before = Shown();
    for (int i = 0; i < 9; ++i) {
        // Cells whose part could slide are passed over. The taps that remain change nothing, so
        // before stays valid for the whole loop.
        if (AfterTap(before, i) != before) continue;
        TapCell(i);
        EXPECT_EQ(Shown(), before) << "cell " << i;
    }
    EXPECT_FALSE(board->isUnlocked());
}

TEST_F(PortraitTest, ResetShufflesTheBoardAsItIsAndKeepsEveryPart) {
    // Reset keeps the seven parts and the two blanks; over a few resets the board changes.
    bool changed = false;
    // One shuffle may happen to give the same board again, so up to five are tried before the test
    // fails.
    for (int k = 0; k < 5 && !changed; ++k) {
        const Board3 before = Shown();
        board->ResetPuzzle();
        Board3 sorted = Shown();
        std::sort(sorted.begin(), sorted.end());
        // Sorting drops the order and keeps the contents: two blanks and the parts 1 to 7, none
        // lost or doubled.
        EXPECT_EQ(sorted, (Board3{0, 0, 1, 2, 3, 4, 5, 6, 7}));
        changed = Shown() != before;
    }
    EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace slidetest
