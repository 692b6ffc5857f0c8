/*
 * Checks what the shared puzzle base does around a concrete puzzle: loading it solved, unlocking,
 * skipping, resetting and offering buttons. The fixture's TestPuzzle is solved by two presses and
 * counts the calls it receives, so the tests can tell which hooks ran and how often. A typical
 * test loads the scene, goes to p_test, acts through the button or a direct call, lets game time
 * pass, and then reads the counters, the UI, the sounds and the player record.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/TheEventManager.hpp"
#include "tests/game/puzzles/PuzzleFixture.hpp"

namespace puzzletest {
namespace {

using MODE = game::TheDataManager::MODE;
using PASSWORD_EVENTS = game::TheEventManager::PASSWORD_EVENTS;

// Counts the unlock events of the password channel while it lives.
struct UnlockListener {
    int count = 0;
    game::Password* last = nullptr;
    // Declared after the counters so that they are set before events can arrive. The handler holds
    // this, so a listener must stay where it was created.
    game::Subscription subscription =
        game::TheEventManager::OnPasswordEvent.Subscribe({this, &UnlockListener::On});
    void On(PASSWORD_EVENTS _event, game::Password* _password) {
        if (_event != PASSWORD_EVENTS::unlocked) return;
        ++count;
        last = _password;
    }
};

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

TEST_F(PuzzleTest, ASolvedPuzzleLoadsUnlockedBeforeItsOwnCreationWorkAndIgnoresInput) {
    EnterWithPuzzle({}, MODE::release, [&] {
        // The record is filled before the scene loads, because the puzzle must already read it as
        // solved inside OnCreate.
        Record().thisTheStatusOfPuzzles.ListUnlockedPuzzleID.push_back("p_test");
    });
    EXPECT_TRUE(test->unlockedAtCreate);
    EXPECT_TRUE(test->UNLOCKED());
    Go("p_test");
    // A solved puzzle still gets its SetUp call; it is the presses below that must go uncounted.
    EXPECT_EQ(test->setUps, 1);
    PressButton();
    PressButton();
    EXPECT_EQ(test->presses, 0);
    EXPECT_FALSE(Shown(Ui().buSkipPuzzle));
}

TEST_F(PuzzleTest, UnlockingTellsSavesRetiresItsHintAndReturnsASecondLater) {
    EnterWithPuzzle([](TestPuzzle& p) {
        p.isTurnBakPreviousRoomAfterFinish = true;
        p.isAllowSkip = true;
    });
    EXPECT_FALSE(test->UNLOCKED());
    Go("p_test");
    ASSERT_EQ(CurrentName(), "p_test");
    EXPECT_TRUE(Shown(Ui().buSkipPuzzle));
    UnlockListener listener;
    // Reading the sounds also empties the list, so this call drops whatever played on the way in.
    Sounds();

    PressButton();
    PressButton();
    // A press queues CheckFinish 0.2 s later, so 0.3 s lets the check after the second press run.
    StepSeconds(0.3f);
    EXPECT_TRUE(test->UNLOCKED());
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.last, test);
    EXPECT_TRUE(Record().thisTheStatusOfPuzzles.GetUnlocked("p_test"));
    EXPECT_TRUE(hint->isSkip());
    EXPECT_EQ(Count(Sounds(), "unlock"), 1);
    EXPECT_FALSE(Shown(Ui().buSkipPuzzle));
    // The last board shows for a second, the puzzle already deaf.
    EXPECT_EQ(test->finishes, 0);
    EXPECT_EQ(CurrentName(), "p_test");
    PressButton();
    EXPECT_EQ(test->presses, 2);

    StepSeconds(0.8f);
    EXPECT_EQ(test->finishes, 1);
    EXPECT_EQ(CurrentName(), "yard");
    // Reads the stored save back instead of the live record, to show that the unlock and the
    // retired hint were both written.
    auto saved = data->ReadPlayerData();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->thisTheStatusOfPuzzles.GetUnlocked("p_test"));
    EXPECT_TRUE(Contains(saved->thisTheShowedHint.LIST_SKIP_HINT, "hp_test"));

    // A second unlock is ignored; false never locks again.
    test->UNLOCKED(true);
    test->UNLOCKED(false);
    StepSeconds(1.5f);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(test->finishes, 1);
    EXPECT_EQ(Count(Sounds(), "unlock"), 0);
    EXPECT_TRUE(test->UNLOCKED());
}

TEST_F(PuzzleTest, WithoutTheReturnFlagThePlayerStaysOnTheSolvedBoardAndAShownHintIsKept) {
    EnterWithPuzzle();
    // A hint the player has already seen must stay marked as shown; compare the unseen one above,
    // which unlocking marks as skipped.
    hint->isShowed(true);
    Go("p_test");
    Solve();
    StepSeconds(1.2f);
    EXPECT_EQ(test->finishes, 1);
    EXPECT_EQ(CurrentName(), "p_test");
    EXPECT_FALSE(hint->isSkip());
    EXPECT_TRUE(hint->isShowed());
}

TEST_F(PuzzleTest, SkippingClicksUnlocksAndReportsTheIdOnce) {
    EnterWithPuzzle();
    std::vector<std::string> reported;
    // A report that fails changes nothing for the player.
    game::Password::LogPuzzleSkip = [&](std::string_view id) {
        reported.emplace_back(id);
        throw std::runtime_error("offline");
    };
    UnlockListener listener;
    Go("p_test");
    Sounds();
    test->Skip();
    test->Skip();  // already solved: nothing happens
    // The callback is static and captures locals by reference, so it has to be cleared before the
    // test ends. This comes ahead of the ASSERT lines, which can return early.
    game::Password::LogPuzzleSkip = nullptr;

    // Kept in one copy because a second read would come back empty, and the order of click and
    // unlock is needed as well as their counts.
    const std::vector<std::string> sounds = Sounds();
    const auto click = std::find(sounds.begin(), sounds.end(), "ui_click");
    const auto unlock = std::find(sounds.begin(), sounds.end(), "unlock");
    ASSERT_NE(click, sounds.end());
    ASSERT_NE(unlock, sounds.end());
    EXPECT_LT(click - sounds.begin(), unlock - sounds.begin());
    EXPECT_EQ(Count(sounds, "ui_click"), 1);
    EXPECT_EQ(Count(sounds, "unlock"), 1);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(reported, std::vector<std::string>{"p_test"});
    EXPECT_TRUE(Record().thisTheStatusOfPuzzles.GetUnlocked("p_test"));
}

TEST_F(PuzzleTest, ResetIsSilentUntilTheSceneHasSettled) {
    // Built by hand because EnterWithPuzzle waits 1.2 s after loading, and the first reset has to
    // happen before that time has passed.
    StartManagers();
    Step(4);
    LoadGameplay([&] {
        AddTestPuzzle();
        test->isAllowReset = true;
    });
    Step();
    Sounds();
    test->ResetPuzzle();
    // The reset itself goes through even this early; what is held back is the sound.
    EXPECT_EQ(test->resets, 1);
    EXPECT_EQ(Count(Sounds(), "reset"), 0);

    StepSeconds(1.2f);
    Go("p_test");
    // Leaves the puzzle half solved, so that the count dropping to 0 shows the button really reset
    // it.
    test->presses = 1;
    Sounds();
    ASSERT_TRUE(Shown(Ui().buResetPuzzle));
    ASSERT_EQ(CurrentName(), "p_test");
    ASSERT_EQ(Ui().thisCurrentPassword.get(), test);
    Ui().SetButton(Ui().buResetPuzzle.get());
    EXPECT_EQ(test->resets, 2);
    EXPECT_EQ(test->presses, 0);
    EXPECT_EQ(Count(Sounds(), "reset"), 1);
}

TEST_F(PuzzleTest, ThePuzzleViewOffersTheButtonsItAllowsAndDebugModeAllowsThemAll) {
    struct Case {
        MODE mode;
        bool skip, reset;
    };
    const Case cases[] = {{MODE::release, false, false},
                          {MODE::release, true, false},
                          {MODE::release, false, true},
                          {MODE::debug, false, false}};
    for (const Case& c : cases) {
        // Loads the scene anew for this case and points test at the new puzzle. The flags are set
        // before the puzzle is created.
        EnterWithPuzzle(
            [&](TestPuzzle& p) {
                p.isAllowSkip = c.skip;
                p.isAllowReset = c.reset;
            },
            c.mode);
        Go("p_test");
        const bool debug = c.mode == MODE::debug;
        EXPECT_EQ(Ui().thisCurrentPassword.get(), test);
        // Debug mode overrides the puzzle's own flags: the last case forbids both buttons and
        // still expects both to show.
        EXPECT_EQ(Shown(Ui().buSkipPuzzle), debug || c.skip) << c.skip << c.reset;
        EXPECT_EQ(Shown(Ui().buResetPuzzle), debug || c.reset) << c.skip << c.reset;
    }
}

}  // namespace
}  // namespace puzzletest
