// The whole house as a player plays it: a new game in release mode, walked room to room
// through its doors, every puzzle solved by taps and drags, to each ending. The scripts in
// walkthrough/ are the stretches of the way, played in order; the endings share the first
// ones. Boards that start at random (the mosaic, the card lock, the portrait, the mirror) are
// read from the screen here and answered with taps, as a player reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/world.hpp"
#include "engine/driver/script.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/boards/rotations/Puzzle12_Maincode.hpp"
#include "game/boards/rotations/Puzzle212_Maincode.hpp"
#include "game/boards/slides/Puzzle216_Card.hpp"
#include "game/boards/slides/Puzzle216_Maincode.hpp"
#include "game/scenery/PassCard.hpp"
#include "tests/game/GameFlowTest.hpp"
#include "tests/game/boards/rotations/UprightTaps.hpp"
#include "tests/game/boards/slides/PortraitBoard.hpp"
#include "tests/game/exploration/EveryTap.hpp"
#include "tests/game/scenery/CardLockTaps.hpp"

namespace walkthroughtest {
namespace {

class Walkthrough : public oldhouse_test::GameFlowTest {
  protected:
    Walkthrough() : GameFlowTest(std::filesystem::path(__FILE__).parent_path() / "walkthrough") {}

    // Runs script text made here, as the player's next moves.
    void Play(const std::string& moves, const std::string& what) {
        std::istringstream script(moves);
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver, out, err);
        EXPECT_EQ(runner.run(script, what), 0) << err.str();
    }

    void SolveTheMosaic() {
        auto* mosaic = driver->world().findObjectOfType<game::Puzzle12_Maincode>();
        ASSERT_NE(mosaic, nullptr);
        ASSERT_FALSE(mosaic->isUnlocked());
        Play(rotationtest::TapsToUpright("p_mosaic", mosaic->LIST_PIECES, 45), "p_mosaic");
    }

    void SolveTheMirror() {
        auto* mirror = driver->world().findObjectOfType<game::Puzzle212_Maincode>();
        ASSERT_NE(mirror, nullptr);
        ASSERT_FALSE(mirror->isUnlocked());
        Play(rotationtest::TapsToUpright("p_mirror", mirror->LIST_PEICES, 90), "p_mirror");
    }

    // Turns each card of the open card lock on to the face the filled rack shows.
    void SolveTheCardLock() {
        auto* lock = driver->world().findObjectOfType<game::PassCard>();
        ASSERT_NE(lock, nullptr);
        ASSERT_FALSE(lock->isUnlocked());
        const auto taps = scenerytest::TapsToOpen(*lock);
        ASSERT_TRUE(taps) << "a card never shows its answer";
        Play(*taps, "p_cards");
        EXPECT_TRUE(lock->isUnlocked());
    }

    // Slides the portrait's parts back into the picture: each part is known by the piece of
    // the picture it shows, the taps are the shortest way home.
    void SolveThePortrait() {
        auto* portrait = driver->world().findObjectOfType<game::Puzzle216_Maincode>();
        ASSERT_NE(portrait, nullptr);
        ASSERT_FALSE(portrait->isUnlocked());
        std::map<const engine::Sprite*, int> part{{nullptr, 0}};
        for (int i = 0, n = 1; i < 9; ++i)
            if (auto* own = portrait->CellAt(slidetest::CellOf(i))->sprOriginal.get())
                part[own] = n++;
        slidetest::Board3 shown{};
        for (int i = 0; i < 9; ++i)
            shown[i] = part.at(portrait->CellAt(slidetest::CellOf(i))->sprSPRITE().get());
        ASSERT_NE(shown, slidetest::Goal()) << "the shuffle left the picture whole";
        std::string taps;
        for (int i : slidetest::TapsToPicture(shown)) {
            const slidetest::Cell c = slidetest::CellOf(i);
            taps += "tap /Rooms/p_portrait/cell_" + std::to_string(c.x) + "_" +
                    std::to_string(c.y) + "\nwait 0.4\n";
        }
        Play(taps, "p_portrait");
        EXPECT_TRUE(portrait->isUnlocked());
    }

    // Runs the stretches in order and stops at the first that fails: what follows a failed
    // step only repeats its error.
    bool Walk(std::initializer_list<const char*> stretches) {
        for (const char* name : stretches) {
            Run(name);
            if (HasFailure()) return false;
        }
        return true;
    }

    // Steps 1 to 20 of the way: the garden and the ground floor, the iron key in the gate,
    // and the library up to the safe dial; the game is quit and continued twice on the way.
    bool GroundFloor() {
        if (!Walk({"../flows/new_game", "01_yard", "02_greenhouse", "03_hall"})) return false;
        SolveTheMosaic();
        if (HasFailure() || !Walk({"04_parlor", "05_dining", "06_kitchen", "07_clock_cards"}))
            return false;
        SolveTheCardLock();
        return !HasFailure() && Walk({"08_stairgate_key", "09_music_box", "10_gate_library"});
    }

    // Steps 1 to 37, which both endings share: up to the lit cellar.
    bool ToTheLitCellar() {
        if (!GroundFloor() || !Walk({"11_landing"})) return false;
        SolveThePortrait();
        return !HasFailure() && Walk({"12_nursery", "13_upstairs", "14_kitchen_cellar"});
    }
};

// After the end the game continues from the save with the secret way still open.
TEST_F(Walkthrough, TheMainEndingFromANewGameLeavesTheSecretWayOpen) {
    ASSERT_TRUE(ToTheLitCellar());
    ASSERT_TRUE(Walk({"15_main_ending", "19_after_the_end"}));
}

// After the end, with everything solved and opened, everything that takes a tap still
// answers it.
TEST_F(Walkthrough, EveryTapAfterTheEndAnswers) {
    ASSERT_TRUE(ToTheLitCellar());
    ASSERT_TRUE(Walk({"15_main_ending", "19_after_the_end"}));
    everytap::TapWalker walker(*driver);
    const std::vector<std::string> silent = walker.WalkEveryRoom();
    EXPECT_TRUE(silent.empty()) << ::testing::PrintToString(silent);
}

TEST_F(Walkthrough, TheSecretEndingFromANewGame) {
    ASSERT_TRUE(ToTheLitCellar());
    ASSERT_TRUE(Walk({"16_lamps_tower"}));
    SolveTheMirror();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(Walk({"17_attic_shrine_door", "18_shrine"}));
}

}  // namespace
}  // namespace walkthroughtest
