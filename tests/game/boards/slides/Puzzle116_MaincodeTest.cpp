/*
 * Plays the workshop safe, where four cards slide between six slots. A tap on a card shows a cross
 * of arrows on the board, and a tap on an arrow sends the card one slot that way if the slot is
 * free. Move does both taps and waits for the glide, so the tests can follow a list of moves and
 * compare card and slot positions. They also cover the greyed arrows, a slot that a card is still
 * gliding into, the skip, and the solved board after a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "game/boards/slides/Puzzle116_Maincode.hpp"
#include "tests/game/boards/slides/SlideBoardTest.hpp"

namespace slidetest {
namespace {

// The workshop safe's card slide as shipped: two rows of three slots, sun on the top left,
// moon, bell and star along the bottom.
class CardSlideTest : public SlideBoardTest {
  protected:
    void SetUp() override {
        NewGame();
        Enter("p_safe");
        board = Board<game::Puzzle116_Maincode>("p_safe");
        ASSERT_NE(board, nullptr);
    }
    engine::Vec2 Card(const std::string& kind) { return Where("/Rooms/p_safe/card_" + kind); }
    // Columns count from 0 at the left and rows from 0 at the top, so slot_1_0 lies directly above
    // slot_1_1.
    engine::Vec2 Slot(int col, int row) {
        return Where("/Rooms/p_safe/slot_" + std::to_string(col) + "_" + std::to_string(row));
    }
    // A tap on the card, then on one of the cross's arrows, and the glide.
    void Move(const std::string& kind, const std::string& arrow) {
        TapWorld("p_safe", Card(kind));
        // The arrows can be tapped just while the cross shows. A failure here leaves Move early,
        // but the calling test carries on.
        ASSERT_TRUE(Find("/Rooms/p_safe/cross")->activeSelf()) << kind;
        TapWorld("p_safe", Where("/Rooms/p_safe/cross/" + arrow));
        Do("wait 0.4");
    }
    // The tests tell the arrows apart by the red part of the colour: 1 for a free way, 0.5 for a
    // greyed one.
    engine::Color Tint(const std::string& arrow) {
        return Find("/Rooms/p_safe/cross/" + arrow)->getComponent<engine::SpriteRenderer>()->color;
    }
    // A card counts as being on a slot within a hundredth of a unit, which a card still gliding in
    // does not meet until the very end.
    static bool Near(engine::Vec2 a, engine::Vec2 b) { return (a - b).length() < 0.01f; }

    game::Puzzle116_Maincode* board = nullptr;
};

// From sun at (0,0) and moon, bell, star along row 1, the bell goes up and the star takes its
// slot. The bell moves on to (2,0), the sun to (1,0), the moon up to (0,0) and the star to (0,1).
// The bell then comes down to (2,1) and left to (1,1), the last outline.
const std::vector<std::pair<std::string, std::string>> kSolution = {
    {"bell", "up"}, {"star", "left"}, {"bell", "right"}, {"sun", "right"},
    {"moon", "up"}, {"star", "left"}, {"bell", "down"},  {"bell", "left"}};

TEST_F(CardSlideTest, TheEightMovesOpenTheSafeAndARestartShowsTheCardsOnTheirOutlines) {
    // Stops one short of the end: the first seven moves must leave the safe locked, and the eighth
    // is made on its own below.
    for (std::size_t i = 0; i + 1 < kSolution.size(); ++i) {
        Move(kSolution[i].first, kSolution[i].second);
        EXPECT_FALSE(board->isUnlocked()) << "after move " << i + 1;
    }
    Move(kSolution.back().first, kSolution.back().second);
    EXPECT_TRUE(board->isUnlocked());
    EXPECT_TRUE(Near(Card("bell"), Slot(1, 1)));
    Do("wait 1.5");

    Continue();
    Enter("workshop");
    EXPECT_TRUE(Find("/Rooms/workshop/safe/cl_safe/open")->activeSelf()) << "the lever shows";
    Enter("p_safe");
    // The restart loads the board afresh, so the old pointer must be replaced before it is used
    // again.
    board = Board<game::Puzzle116_Maincode>("p_safe");
    EXPECT_TRUE(board->isUnlocked());
    for (const auto& [kind, slot] : std::vector<std::pair<std::string, std::pair<int, int>>>{
             {"moon", {0, 0}}, {"sun", {1, 0}}, {"star", {0, 1}}, {"bell", {1, 1}}})
        EXPECT_TRUE(Near(Card(kind), Slot(slot.first, slot.second))) << kind;
    TapWorld("p_safe", Card("sun"));
    EXPECT_FALSE(Find("/Rooms/p_safe/cross")->activeSelf()) << "a solved board takes no taps";
}

TEST_F(CardSlideTest, ASkipShowsEveryCardOnItsOutlineASecondLater) {
    // Moves the bell off its outline first, so that the skip has something to put back.
    Move("bell", "up");
    board->Skip();
    EXPECT_TRUE(board->isUnlocked());
    Do("wait 1.1");
    EXPECT_TRUE(Near(Card("bell"), Slot(1, 1)));
    EXPECT_TRUE(Near(Card("moon"), Slot(0, 0)));
}

TEST_F(CardSlideTest, ArrowsTowardAnEdgeOrATakenSlotAreGreyAndMoveNothing) {
    // The bell starts in the middle of the bottom row, where its four directions cover a free
    // slot, the board's edge and two neighbours.
    TapWorld("p_safe", Card("bell"));
    EXPECT_EQ(Tint("up").r, 1.0f) << "the slot above is free";
    EXPECT_EQ(Tint("down").r, 0.5f) << "the board's edge";
    EXPECT_EQ(Tint("left").r, 0.5f) << "the moon";
    EXPECT_EQ(Tint("right").r, 0.5f) << "the star";
    // The cross stays up after a refused arrow, so the next one can be tapped without choosing the
    // card again.
    for (const char* arrow : {"down", "left", "right"}) {
        TapWorld("p_safe", Where(std::string("/Rooms/p_safe/cross/") + arrow));
        Do("wait 0.4");
        EXPECT_TRUE(Near(Card("bell"), Slot(1, 1))) << arrow;
        EXPECT_TRUE(Find("/Rooms/p_safe/cross")->activeSelf()) << "the cross stays";
    }
    // A tap on the empty board hides the cross.
    TapWorld("p_safe", {Slot(2, 0).x, Slot(2, 0).y});
    EXPECT_FALSE(Find("/Rooms/p_safe/cross")->activeSelf());
}

TEST_F(CardSlideTest, ASlotCountsAsTakenWhileACardIsStillGlidingIn) {
    TapWorld("p_safe", Card("bell"));
    TapWorld("p_safe", Where("/Rooms/p_safe/cross/up"));
    // Moving 10 units a second, the bell is within 0.3 of the top slot a little before it
    // lands there.
    while (!board->isOccupied(*Find("/Rooms/p_safe/slot_1_0")->getComponent<game::PointPos>()))
        driver->step();
    EXPECT_FALSE(Near(Card("bell"), Slot(1, 0))) << "not there yet";
    TapWorld("p_safe", Card("sun"));
    // The sun's right neighbour is the slot the bell is heading for. Were it still free, both
    // cards could be sent to the same slot.
    EXPECT_EQ(Tint("right").r, 0.5f);
}

TEST_F(CardSlideTest, AWrongSlideLeavesTheBoardSolvable) {
    Move("star", "up");
    Move("star", "left");
    EXPECT_FALSE(board->isUnlocked());
    // Right and then down undo the two moves above, so the known solution can be played from the
    // starting layout.
    Move("star", "right");
    Move("star", "down");
    for (const auto& [kind, arrow] : kSolution) Move(kind, arrow);
    EXPECT_TRUE(board->isUnlocked());
}

}  // namespace
}  // namespace slidetest
