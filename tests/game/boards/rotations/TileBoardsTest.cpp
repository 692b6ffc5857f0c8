// The two tile puzzles: the hall's mosaic (eighth turns) and the attic's mirror (quarter
// turns, with its scare).

#include <gtest/gtest.h>

#include "game/boards/rotations/Puzzle12_Maincode.hpp"
#include "game/boards/rotations/Puzzle212_Maincode.hpp"
#include "game/puzzles/PuzzleAngles.hpp"
#include "tests/game/boards/rotations/RotationFixture.hpp"

namespace rotationtest {
namespace {

// AddTiles walks this array and the board's list together, so a tap at kTiles[i] is aimed at the
// list's entry i.
constexpr engine::Vec2 kTiles[] = {{-2, 0}, {0, 0}, {2, 0}};

int Angle(const game::PieceList& list, int i) {
    return game::AngleZ360(list[i].get());
}

class TileTest : public RotationTest {
  protected:
    // The list comes in as its own argument because the two boards give theirs different names;
    // the board type needs a thisRotateObj with an fSpeed.
    template <class P>
    void AddTiles(P& board, game::PieceList& list) {
        for (int i = 0; i < 3; ++i)
            list.emplace_back(&Piece("tile" + std::to_string(i), kTiles[i]).transform());
        // The waits of two or three seconds in the tests below are long enough for a turn at this
        // speed to finish.
        board.thisRotateObj.fSpeed = 0.5f;
    }
};

class MosaicTest : public TileTest {
  protected:
    // With solved true, the board is expected to come up already unlocked with its tiles upright.
    game::Puzzle12_Maincode& OpenMosaic(bool solved = false) {
        return OpenBoard<game::Puzzle12_Maincode>([&](auto& m) { AddTiles(m, m.LIST_PIECES); },
                                                  solved);
    }
    // Overwrites whatever angles the board began with, so that a test can count taps from a known
    // position. The angles go to the tiles in list order, and there must be no more of them than
    // tiles.
    void Lay(game::Puzzle12_Maincode& m, std::initializer_list<float> angles) {
        int i = 0;
        for (float a : angles) m.LIST_PIECES[i++]->setEulerZ(a);
    }
};

TEST_F(MosaicTest, StartsOnEighthTurnsAndATapTurnsOnlyThatTileAnEighthInFrontOfTheOthers) {
    auto& m = OpenMosaic();
    // The angle a tile starts at is not fixed here, so the test asks just for a multiple of 45.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Angle(m.LIST_PIECES, i) % 45, 0);
    // The tap takes tile 0 from 90 to 135, and tile 2 stays at 315, so the board cannot solve
    // itself during this test.
    Lay(m, {90, 0, 315});
    // Reading the sounds also empties them, so the count after the tap covers that tap alone.
    Sounds();
    Tap(kTiles[0]);
    EXPECT_EQ(Count(Sounds(), "ui_click"), 1);
    // Read before time is stepped on, while the tile is still turning.
    EXPECT_FLOAT_EQ(m.LIST_PIECES[0]->position().z, -1.0f) << "the turning tile is in front";
    EXPECT_FLOAT_EQ(m.LIST_PIECES[1]->position().z, 0.0f);
    StepSeconds(3);
    EXPECT_EQ(Angle(m.LIST_PIECES, 0), 135);
    EXPECT_EQ(Angle(m.LIST_PIECES, 1), 0);

    Tap({0, 3});  // beside the tiles
    EXPECT_TRUE(Sounds().empty());
    StepSeconds(3);
    EXPECT_EQ(Angle(m.LIST_PIECES, 0), 135);
}

TEST_F(MosaicTest, OpensASecondAfterTheTapThatStandsEveryTileUprightAndNotBefore) {
    auto& m = OpenMosaic();
    // Tile 2 needs two taps: 270 to 315, then 315 to 360, which reads as 0.
    Lay(m, {0, 0, 270});
    Tap(kTiles[2]);
    Tap(kTiles[1]);  // while the first turn runs: dropped
    StepSeconds(2);
    // Still 0 after two seconds: the tap made during the other turn was lost, not kept for later.
    EXPECT_EQ(Angle(m.LIST_PIECES, 1), 0);
    EXPECT_EQ(Angle(m.LIST_PIECES, 2), 315);
    EXPECT_FALSE(m.isUnlocked());
    // Seven eighths on to a whole turn, which counts as upright.
    Tap(kTiles[2]);
    StepSeconds(0.8f);
    EXPECT_FALSE(m.isUnlocked()) << "the check waits a second after the tap";
    // Together with the 0.8 above, 2.3 seconds have passed since the tap, enough for both the turn
    // and the delayed check.
    StepSeconds(1.5f);
    EXPECT_EQ(Angle(m.LIST_PIECES, 2), 0);
    EXPECT_TRUE(m.isUnlocked());
    EXPECT_EQ(Record().thisTheStatusOfPuzzles.ListUnlockedPuzzleID,
              std::vector<std::string>{"p_rot"});
    Tap(kTiles[0]);
    StepSeconds(2);
    EXPECT_EQ(Angle(m.LIST_PIECES, 0), 0) << "a solved mosaic takes no more taps";
}

TEST_F(MosaicTest, ASolvedMosaicComesBackWholeAfterARestart) {
    auto& m = OpenMosaic(true);
    EXPECT_TRUE(m.isUnlocked());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Angle(m.LIST_PIECES, i), 0);
}

class MirrorTest : public TileTest {
  protected:
    // The touch sound and the scare have to be hooked up along with the tiles, because the tests
    // count both. The film is made on the view, so the view must exist by the time this setup
    // runs.
    game::Puzzle212_Maincode& OpenMirror(bool solved = false) {
        return OpenBoard<game::Puzzle212_Maincode>(
            [&](auto& m) {
                AddTiles(m, m.LIST_PEICES);
                m.auTouch = Clip("touch");
                scare = &MakeFilm(*view, "scare");
                scare->isPlayOneTime = true;
                m.thisJumpscare = scare;
            },
            solved);
    }
    // Null until OpenMirror has run, so a test must open the board before reading it.
    game::PlayFilm* scare = nullptr;
};

TEST_F(MirrorTest, QuarterTurnsTheScareOnceAndOpensOnlyWhenEveryTileIsExactlyUpright) {
    auto& m = OpenMirror();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Angle(m.LIST_PEICES, i) % 90, 0);
    m.LIST_PEICES[0]->setEulerZ(0);
    m.LIST_PEICES[1]->setEulerZ(270);
    m.LIST_PEICES[2]->setEulerZ(3);  // would pass the mosaic's check, not this one
    Sounds();
    Tap(kTiles[1]);
    EXPECT_EQ(Count(Sounds(), "touch"), 1);
    EXPECT_EQ(scare->iCountPlayed, 1);
    StepSeconds(3);
    EXPECT_EQ(Angle(m.LIST_PEICES, 1), 0);
    EXPECT_FALSE(m.isUnlocked());
    // The two-second wait lets one turn end before the next tap, which could otherwise be dropped.
    // From 3 degrees the tile goes 93, 183, 273 and 363, which is 3 again.
    for (int i = 0; i < 4; ++i) {
        Tap(kTiles[2]);
        StepSeconds(2);
    }
    EXPECT_EQ(Angle(m.LIST_PEICES, 2), 3) << "four quarter turns bring it back";
    EXPECT_EQ(scare->iCountPlayed, 1) << "the scare plays once";
    // Back on a multiple of 90, one quarter turn brings the tile to 360, read as 0. The other two
    // already stand at 0, so this tap completes the board.
    m.LIST_PEICES[2]->setEulerZ(270);
    Tap(kTiles[2]);
    // The check after a quick tap waits for the tile to stand.
    StepSeconds(3);
    EXPECT_TRUE(m.isUnlocked());
}

TEST_F(MirrorTest, ASolvedMirrorComesBackWholeAndIgnoresTaps) {
    auto& m = OpenMirror(true);
    Tap(kTiles[0]);
    StepSeconds(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Angle(m.LIST_PEICES, i), 0);
    // The first tap on an unsolved mirror plays the scare, so zero shows that the solved board
    // ignored this one.
    EXPECT_EQ(scare->iCountPlayed, 0);
}

}  // namespace
}  // namespace rotationtest
