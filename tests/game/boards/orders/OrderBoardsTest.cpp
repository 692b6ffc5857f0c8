// The order, toggle and socket boards: cupboards in order, drums in order with the stick,
// symbols to light, and the socket that takes items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boards/orders/Puzzel315_Maincode.hpp"
#include "game/boards/orders/Puzzle33_Maincode.hpp"
#include "game/boards/orders/Puzzle34_Maincode.hpp"
#include "game/boards/orders/Puzzle39_Maincode.hpp"
#include "tests/game/boards/SceneryBoardFixture.hpp"

namespace boardtest {
namespace {

// Centre of the i-th piece in a row two units apart: 0 to 3 give x = -3, -1, 1 and 3. Setup and
// taps both go through here, so a tap lands on the middle of its piece.
engine::Vec2 InRow(int i) {
    return {-3.0f + 2.0f * static_cast<float>(i), 0.0f};
}

// --- cupboards in order ---

class CupboardsTest : public SceneryBoardTest {
  protected:
    // Cupboards 0, 1, 2 are the order; 3 is a decoy outside it.
    void OpenCupboards() {
        // Builds the board and fills both of its lists. All four cupboards go into LIST_CUPBOARD,
        // but just the first three into LIST_CORRECT_BUG, whose order is the order to open them
        // in. The cupboards vector is appended to and not cleared, so call this once per test.
        board = &OpenBoard<game::Puzzle33_Maincode>([this](auto& p, engine::GameObject&) {
            for (int i = 0; i < 4; ++i) {
                engine::GameObject& o = Piece("cupboard" + std::to_string(i), InRow(i));
                auto& c = o.addComponent<game::Closet>();
                // The open and closed looks are child objects of the cupboard, one pair for each.
                c.thisOpenStatus.objObjectStatus = &Obj("open", &o);
                c.thisClosetatus.objObjectStatus = &Obj("closed", &o);
                cupboards.push_back(&c);
                p.LIST_CUPBOARD.emplace_back(&c);
                if (i < 3) p.LIST_CORRECT_BUG.emplace_back(&c);
            }
            p.auTouch = Clip("touch");
        });
    }
    // One flag per cupboard in index order, so a test compares the whole board at once and also
    // notices a change in a cupboard it did not tap.
    std::vector<bool> Opened() {
        std::vector<bool> out;
        for (const game::Closet* c : cupboards) out.push_back(c->isOpening());
        return out;
    }

    game::Puzzle33_Maincode* board = nullptr;
    std::vector<game::Closet*> cupboards;
};

TEST_F(CupboardsTest, TheWholeOrderSolvesOnItsLastTap) {
    OpenCupboards();
    Tap(InRow(0));
    Tap(InRow(1));
    EXPECT_FALSE(board->isUnlocked());
    // A right tap that does not yet finish the order still makes its sound.
    EXPECT_EQ(Count(Sounds(), "touch"), 2);
    Tap(InRow(2));
    EXPECT_TRUE(board->isUnlocked());
    EXPECT_EQ(Opened(), (std::vector<bool>{true, true, true, false}));
    Tap(InRow(3));
    EXPECT_FALSE(cupboards[3]->isOpening()) << "a solved board takes no taps";
}

// Each run is a fresh house: the taps of a wrong start, then the right order.
class CupboardsWrongStart : public CupboardsTest,
                            public ::testing::WithParamInterface<std::vector<int>> {};

// Taps a wrong start, waits for the cupboards to shut, then plays the right order on the same
// board. The second half shows that nothing of the wrong start is left in the board's progress.
TEST_P(CupboardsWrongStart, ShutsEveryCupboardHalfASecondLaterAndTheOrderStartsOver) {
    OpenCupboards();
    for (int i : GetParam()) Tap(InRow(i));
    for (int i : GetParam()) EXPECT_TRUE(cupboards[i]->isOpening()) << "open until the reset";
    // Just over the half second after which the cupboards shut, so the reset has run by the time
    // they are looked at.
    StepSeconds(0.6f);
    EXPECT_EQ(Opened(), (std::vector<bool>(4, false))) << "the decoy shuts too";
    // -1 stands for no cupboard of the order opened yet, so the next one expected is the first in
    // LIST_CORRECT_BUG.
    EXPECT_EQ(board->iIndex, -1);
    for (int i : {0, 1, 2}) Tap(InRow(i));
    EXPECT_TRUE(board->isUnlocked()) << "solvable again after the wrong start";
}

// The wrong starts are a skipped second cupboard, the decoy, a cupboard of the order opened too
// early, and the first cupboard tapped twice.
INSTANTIATE_TEST_SUITE_P(Taps, CupboardsWrongStart,
                         ::testing::Values(std::vector<int>{0, 2}, std::vector<int>{3},
                                           std::vector<int>{1}, std::vector<int>{0, 0}));

TEST_F(CupboardsTest, EnteringTheViewAgainStartsFromAShutBoard) {
    OpenCupboards();
    Tap(InRow(0));
    Tap(InRow(1));
    Go("yard");
    Go("p_board");
    EXPECT_EQ(Opened(), (std::vector<bool>(4, false)));
    // With 0 and 1 already tapped before leaving, this tap would finish the order if progress
    // outlived the visit. On a fresh start cupboard 2 is a wrong first tap, so the board must stay
    // locked.
    Tap(InRow(2));
    StepSeconds(0.6f);
    EXPECT_FALSE(board->isUnlocked()) << "the order's end alone is a wrong start";
}

// --- drums in order with the stick ---

class DrumsTest : public SceneryBoardTest {
  protected:
    // Drums 0, 1, 2 to beat in that order with the cup as the stick.
    void OpenDrums() {
        // Names the cup as the stick and lists the drums in beating order. Each drum has a clip of
        // its own, so the sound log tells which drums were beaten and in what order.
        board = &OpenBoard<game::Puzzel315_Maincode>([this](auto& p, engine::GameObject&) {
            p.thisStickData = Def("cup");
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& o = Piece("drum" + std::to_string(i), InRow(i));
                auto& drum = o.addComponent<game::Puzzle315_Drum>();
                drum.auDrum = Clip("drum" + std::to_string(i));
                p.LIST_CORRECT_DRUM.emplace_back(&drum);
            }
        });
        // The gem is the item that is not the stick. It serves as a wrong choice, and it is what
        // remains in the bar once the cup is spent.
        Give({"cup", "gem"});
        Step();
    }
    void Beat(const std::vector<int>& drums) {
        for (int i : drums) Tap(InRow(i));
    }

    game::Puzzel315_Maincode* board = nullptr;
};

TEST_F(DrumsTest, TheOrderBeatenWithTheStickSolvesItAndSpendsTheStickOnTheLastBeat) {
    OpenDrums();
    Choose("cup");
    // Reading the sounds also empties the log, so the next read holds the beats alone.
    Sounds();
    Beat({0, 1});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"drum0", "drum1"}));
    // Two right beats out of three leave the stick unspent; it is used up by the beat that solves
    // the board.
    EXPECT_FALSE(Def("cup")->IS_USED());
    Beat({2});
    EXPECT_TRUE(board->isUnlocked());
    EXPECT_TRUE(Def("cup")->IS_USED());
    EXPECT_EQ(Bar(), (std::vector<std::string>{"gem"}));
}

// Each run is a fresh house: a wrong try, then the right order, which must solve it.
class DrumsWrongTry : public DrumsTest, public ::testing::WithParamInterface<std::vector<int>> {};

// The board must end each wrong try with no progress, or the right order after it would not solve.
// In 0, 0, 1, 2 the second 0 is wrong and clears the try. Were it also counted as a new first
// beat, 1 and 2 would finish the order and the board would already be unlocked.
TEST_P(DrumsWrongTry, StartsOverAndAWrongBeatIsNotTheFirstOfTheNextTry) {
    OpenDrums();
    Choose("cup");
    Beat(GetParam());
    EXPECT_FALSE(board->isUnlocked());
    EXPECT_FALSE(Def("cup")->IS_USED()) << "a wrong try keeps the stick";
    Beat({0, 1, 2});
    EXPECT_TRUE(board->isUnlocked());
}

// The first two runs end in 0, 1, 2, with that 0 being the wrong beat, so they catch a board that
// reuses it. The last run never beats drum 0 and so never gets started.
INSTANTIATE_TEST_SUITE_P(Beats, DrumsWrongTry,
                         ::testing::Values(std::vector<int>{0, 0, 1, 2},
                                           std::vector<int>{0, 1, 0, 1, 2},
                                           std::vector<int>{1, 2}));

// Plays the right order twice, first with nothing chosen and then with the gem. Both leave the
// index at -1 and drum 0 silent, so an ignored beat neither advances the order nor sounds.
TEST_F(DrumsTest, WithoutTheStickChosenEveryBeatIsIgnored) {
    OpenDrums();
    Beat({0, 1, 2});
    Choose("gem");
    Beat({0, 1, 2});
    EXPECT_FALSE(board->isUnlocked());
    EXPECT_EQ(board->iIndexDrum, -1);
    EXPECT_EQ(Count(Sounds(), "drum0"), 0);
}

TEST_F(DrumsTest, ABeatBouncesTheDrumAndItsSizeComesBack) {
    OpenDrums();
    Choose("cup");
    engine::Transform& drum = view->findChild("drum1")->transform();
    // Press and release are separate here because a whole tap would put the size back before it
    // could be read.
    Press(InRow(1));
    EXPECT_FLOAT_EQ(drum.localScale().x, 0.9f);
    Release(InRow(1));
    EXPECT_FLOAT_EQ(drum.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(drum.localScale().y, 1.0f);
}

// --- symbols ---

class SymbolsTest : public SceneryBoardTest {
  protected:
    // One symbol per wanted state, in a row.
    void OpenSymbols(const std::vector<bool>& wanted) {
        // The wanted states go in by index: isConfigStatus is the state a symbol must end in, not
        // the one it starts in.
        board = &OpenBoard<game::Puzzle34_Maincode>([&](auto& p, engine::GameObject&) {
            for (std::size_t i = 0; i < wanted.size(); ++i) {
                engine::GameObject& o =
                    Piece("symbol" + std::to_string(i), InRow(static_cast<int>(i)));
                o.addComponent<engine::SpriteRenderer>();
                auto& s = o.addComponent<game::Puzzle34_Symbol>();
                s.isConfigStatus = wanted[i];
                p.LIST_SYMBOL.emplace_back(&s);
            }
            p.auLightOn = Clip("light_on");
            p.auLightOff = Clip("light_off");
        });
    }
    // A symbol shows its state through its sprite's alpha, 0 when dark and 1 when lit.
    float Alpha(int i) {
        return view->findChild("symbol" + std::to_string(i))
            ->getComponent<engine::SpriteRenderer>()
            ->color.a;
    }

    game::Puzzle34_Maincode* board = nullptr;
};

TEST_F(SymbolsTest, TapsSwitchSymbolsAndTheBoardIsSolvedWhenEachIsInItsState) {
    OpenSymbols({true, false, true});
    EXPECT_EQ(Alpha(0), 0.0f) << "every symbol starts dark";
    Tap(InRow(0));
    EXPECT_EQ(Alpha(0), 1.0f);
    // Symbol 1 is wanted dark, so it is lit and then put out again.
    Tap(InRow(1));
    Tap(InRow(1));
    // The three taps light 0, light 1 and darken 1. Lighting plays the clip held in auLightOff and
    // darkening the one in auLightOn.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"light_off", "light_off", "light_on"}));
    EXPECT_FALSE(board->isUnlocked());
    Tap(InRow(2));
    EXPECT_TRUE(board->isUnlocked());
}

// Both symbols already stand as wanted when the view opens, yet three frames pass without a solve,
// because the check comes with a press and not with the passing of frames.
TEST_F(SymbolsTest, ABoardThatWantsEverySymbolDarkIsSolvedByTheFirstPressAnywhere) {
    OpenSymbols({false, false});
    Step(3);
    EXPECT_FALSE(board->isUnlocked());
    // The symbols are at (-3, 0) and (-1, 0), so this press misses both and changes neither.
    Tap({0, 3.5f});
    EXPECT_TRUE(board->isUnlocked());
}

// --- the socket ---

class SocketTest : public SceneryBoardTest {
  protected:
    // The two arrays run side by side: the item at an index belongs with the part at the same
    // index, so they must be filled in the same order. The parts start hidden, and one that shows
    // means its item has been put in.
    void OpenSocket() {
        board = &OpenBoard<game::Puzzle39_Maincode>([this](auto& p, engine::GameObject&) {
            Piece("rack", {0, 0}, 6.0f);
            for (const char* id : {"ring", "cup"}) {
                p.thisPartManager.ARRAY_COLLECTION_ITEM_DATA.emplace_back(Def(id));
                engine::GameObject& part = Obj(std::string("part_") + id, view);
                part.setActive(false);
                p.thisPartManager.ARRAY_OBJ_PART_OF_ITEM.emplace_back(&part);
            }
        });
        Give({"ring", "cup", "gem"});
        Step();
    }
    bool PartShown(const char* id) {
        return view->findChild(std::string("part_") + id)->activeSelf();
    }

    game::Puzzle39_Maincode* board = nullptr;
};

TEST_F(SocketTest, EachNeededItemGoesInAndTheLastOneSolvesItAtOnce) {
    OpenSocket();
    Choose("gem");
    Tap({0, 0});
    EXPECT_EQ(Bar(), (std::vector<std::string>{"ring", "cup", "gem"})) << "not needed here";
    Choose("ring");
    // The ring stays chosen after this miss, which is why the next tap needs no new choice.
    Tap({4.0f, 0});
    EXPECT_FALSE(PartShown("ring")) << "a tap off the socket uses nothing";
    Tap({0, 0});
    EXPECT_TRUE(PartShown("ring"));
    EXPECT_FALSE(board->isUnlocked());
    Choose("cup");
    Tap({0, 0});
    EXPECT_TRUE(PartShown("cup"));
    // No frames are stepped between the last tap and this check, so the solve may not wait for a
    // delay.
    EXPECT_TRUE(board->isUnlocked());
    EXPECT_EQ(Bar(), (std::vector<std::string>{"gem"}));
}

// One item of the two is put in before the restart, so the board has to restore a half-filled
// socket: the ring's part shown, the cup's hidden, and the puzzle still locked.
TEST_F(SocketTest, ItemsUsedInAnEarlierRunStandInTheirPlaces) {
    OpenSocket();
    Choose("ring");
    Tap({0, 0});
    Restart();
    // The old pointer belongs to the run before the restart, so the board is looked up again
    // before it is used.
    board = &Board<game::Puzzle39_Maincode>();
    Go("p_board");
    Step();
    EXPECT_TRUE(PartShown("ring"));
    EXPECT_FALSE(PartShown("cup"));
    EXPECT_FALSE(board->isUnlocked());
}

}  // namespace
}  // namespace boardtest
