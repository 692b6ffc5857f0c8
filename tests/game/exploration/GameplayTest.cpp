#include <gtest/gtest.h>

#include "engine/core/camera.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/Mainbook.hpp"
#include "game/exploration/NotebookPage.hpp"
#include "game/shell/Popup.hpp"
#include "game/shell/TheUIManager.hpp"
#include "tests/game/exploration/HouseFixture.hpp"

namespace exploretest {
namespace {

using POP_UP = game::TheUIManager::POP_UP;

class GameplayTest : public HouseTest {
  protected:
    // A popup that does not exist counts as hidden, so this can be asked before one has ever been
    // opened.
    bool PopupShown(POP_UP kind) {
        game::Popup* p = ui->GetPopup(kind);
        return p != nullptr && p->gameObject().activeSelf();
    }
    engine::Camera& ZoomCamera() { return *cabinet->thisItemCameraControl.thisItemCamera; }
    engine::Camera& RoomCamera(const std::string& room) { return *RoomNamed(room)->thisRoomCamera; }
};

// Whatever the board does when it is switched on (its showing and hiding) starts over with
// each note, also when it is still showing the last one.
TEST_F(GameplayTest, EachNoteSwitchesTheBoardOffAndOnAgain) {
    struct Switches : engine::ComponentT<Switches> {
        int on = 0;
        int off = 0;
        void OnEnable() override { ++on; }
        void OnDisable() override { ++off; }
    };
    Enter();
    engine::GameObject& board = *gameplay->thisNoteText.objBoard;
    auto& switches = board.addComponent<Switches>();
    board.setActive(true);
    const int on = switches.on;
    const int off = switches.off;
    gameplay->thisNoteText.ShowContenct("a key");
    EXPECT_EQ(Note(), "a key");
    gameplay->thisNoteText.ShowCabinLocked();
    EXPECT_EQ(Note(), "It's locked.");
    EXPECT_TRUE(board.activeSelf());
    EXPECT_EQ(switches.on - on, 2);
    EXPECT_EQ(switches.off - off, 2);
}

TEST_F(GameplayTest, TheTutorialOpensTwoSecondsIntoTheFirstEntryOnly) {
    Enter();  // 1.2 s in
    EXPECT_EQ(Record().iPlayingTime, 1);
    EXPECT_FALSE(PopupShown(POP_UP::tutorial));
    // Brings the total to 2.2 s, just past the two-second delay.
    StepSeconds(1.0f);
    EXPECT_TRUE(PopupShown(POP_UP::tutorial));

    // A second start over the same save record: the play count goes to 2, and even 4 s, twice the
    // delay, must bring no tutorial.
    StartManagers();
    Step(4);
    LoadGameplay();
    StepSeconds(4.0f);
    EXPECT_EQ(Record().iPlayingTime, 2);
    EXPECT_FALSE(PopupShown(POP_UP::tutorial));
}

TEST_F(GameplayTest, AZoomedObjectHidesTheCharacterUntilTheExitButton) {
    Enter();
    game::Character* mira = CharacterOf("yard");
    Sounds();

    TapWorld(RoomCamera("yard"), {2, 0});
    EXPECT_TRUE(ZoomCamera().gameObject().activeSelf());
    // The tap that opens the close-up is used up by it and does not also touch the cabinet.
    EXPECT_EQ(cabinet->touches, 0);
    EXPECT_EQ(Kind(), KIND_OF_UI::item_zoom);
    EXPECT_FALSE(mira->ACTIVE());
    EXPECT_TRUE(ShownObject(Ui().LIST_UI_ZOOM_ITEM[0]));
    EXPECT_FALSE(ShownObject(Ui().LIST_UI_NORMAL_ROOM[0]));
    EXPECT_EQ(Count(Sounds(), "sfx_zoom_camera"), 1);

    // Through the close-up the next tap acts on the object.
    TapWorld(ZoomCamera(), {2, 0});
    EXPECT_EQ(cabinet->touches, 1);
    EXPECT_EQ(Count(Sounds(), "touch:cabinet"), 1);
    // So does a tap anywhere else in the close-up; the gate behind it does not lead away.
    TapScreen(RoomCamera("yard").worldToScreen({0, -3, 0}));
    // Waits as long as a room change would take, so that a reacting gate could not go unnoticed.
    StepSeconds(1.5f);
    EXPECT_EQ(cabinet->touches, 2);
    EXPECT_EQ(CurrentName(), "yard");

    Click(Ui().buExitFromItemCamera);
    EXPECT_FALSE(ZoomCamera().gameObject().activeSelf());
    EXPECT_EQ(Kind(), KIND_OF_UI::normal_room);
    EXPECT_TRUE(mira->ACTIVE());
    EXPECT_TRUE(ShownObject(Ui().LIST_UI_NORMAL_ROOM[0]));
    EXPECT_FALSE(ShownObject(Ui().LIST_UI_ZOOM_ITEM[0]));
    EXPECT_EQ(Count(Sounds(), "ui_back"), 1);
}

TEST_F(GameplayTest, TheNotebookOverAPuzzleReturnsToThePuzzleSet) {
    // Reset is forbidden in the setup handed to Enter, so the puzzle view starts with a hidden
    // button that the return from the notebook must not bring back.
    Enter([&] { puzzle->allowReset = false; });
    Go("p_lock");
    EXPECT_EQ(Kind(), KIND_OF_UI::puzzle_room);
    EXPECT_TRUE(Shown(Ui().buSkipPuzzle));
    EXPECT_FALSE(Shown(Ui().buResetPuzzle));
    EXPECT_EQ(Ui().thisCurrentPassword.get(), puzzle);

    Ui().ShowMainbook();
    Step();
    EXPECT_TRUE(game::Mainbook::IS_ACTIVE());
    EXPECT_EQ(Kind(), KIND_OF_UI::show_mainbook);
    EXPECT_TRUE(ShownObject(Ui().LIST_UI_MAINBOOK[0]));
    EXPECT_FALSE(ShownObject(Ui().LIST_UI_PUZZLE_ROOM[0]));

    Click(Ui().buHideMainbook);
    EXPECT_FALSE(game::Mainbook::IS_ACTIVE());
    // The notebook has to return to the set it covered; falling back to the normal room set would
    // lose the skip button.
    EXPECT_EQ(Kind(), KIND_OF_UI::puzzle_room);
    EXPECT_TRUE(ShownObject(Ui().LIST_UI_PUZZLE_ROOM[0]));
    EXPECT_TRUE(Shown(Ui().buSkipPuzzle));
    EXPECT_FALSE(Shown(Ui().buResetPuzzle));
    EXPECT_FALSE(Shown(Ui().buHideMainbook));
}

TEST_F(GameplayTest, TheBackKeyClosesWhatIsOnTopOnePressAtATime) {
    Enter([&] { data->PLAYER_DATA.iPlayingTime = 1; });  // played before: no tutorial
    // One full press of the back key. It must be released before the next call, or that call would
    // not be a new press, and the two frames afterwards let the closing take effect.
    const auto back = [&] {
        world->input().injectKey(engine::Key::Escape, true);
        Step();
        world->input().injectKey(engine::Key::Escape, false);
        Step(2);
    };
    // Makes the yard the room visited before the puzzle view, which is where leaving that view
    // must lead.
    Go("yard");
    StepSeconds(1.5f);  // through the black fade
    Go("p_lock");
    Ui().ShowMainbook();
    Step();
    // Now three layers are stacked: the popup over the notebook over the puzzle view. Each press
    // may remove only the topmost.
    ui->ShowPopup(POP_UP::setting);
    Step();
    Sounds();

    back();  // the popup
    EXPECT_FALSE(PopupShown(POP_UP::setting));
    EXPECT_TRUE(game::Mainbook::IS_ACTIVE());
    back();  // the notebook
    EXPECT_FALSE(game::Mainbook::IS_ACTIVE());
    EXPECT_EQ(CurrentName(), "p_lock");
    back();  // the puzzle view
    EXPECT_EQ(CurrentName(), "yard");
    TapWorld(RoomCamera("yard"), {2, 0});
    EXPECT_TRUE(ZoomCamera().gameObject().activeSelf());
    back();  // the close-up
    EXPECT_FALSE(ZoomCamera().gameObject().activeSelf());
    EXPECT_EQ(Kind(), KIND_OF_UI::normal_room);
    EXPECT_EQ(Count(Sounds(), "ui_back"), 3);  // as the three close buttons; the popup is silent

    // The map is also closed by the key, although it was opened directly and not by its button.
    gameplay->thisMapManager.ACTIVE(true);
    back();
    EXPECT_FALSE(gameplay->thisMapManager.ACTIVE());
    back();  // nothing is left to close
    EXPECT_EQ(CurrentName(), "yard");
    EXPECT_EQ(Kind(), KIND_OF_UI::normal_room);
}

TEST_F(GameplayTest, ASolvedPuzzleHidesSkipAndLeavesResetAsItWas) {
    Enter();
    Go("p_lock");
    EXPECT_TRUE(Shown(Ui().buSkipPuzzle));
    EXPECT_TRUE(Shown(Ui().buResetPuzzle));

    // Solved while in its view, then the view is entered again: reset keeps its state.
    puzzle->unlocked = true;
    Go("p_lock");
    EXPECT_EQ(Kind(), KIND_OF_UI::puzzle_room);
    // The solved state decides about the skip button alone. Reset was visible from the first entry
    // and is left so.
    EXPECT_FALSE(Shown(Ui().buSkipPuzzle));
    EXPECT_TRUE(Shown(Ui().buResetPuzzle));

    // Coming from a room, where reset is hidden, it stays hidden.
    Go("parlor");
    Go("p_lock");
    // The same solved puzzle now shows no reset button, because the parlor had hidden it and
    // entering a solved puzzle does not touch it.
    EXPECT_FALSE(Shown(Ui().buSkipPuzzle));
    EXPECT_FALSE(Shown(Ui().buResetPuzzle));
}

TEST_F(GameplayTest, EachScreenButtonDoesItsJobWithItsSound) {
    Enter();
    game::PasswordBase* toSkip = nullptr;
    // The hook is static and this function captures a local variable by reference, so it must be
    // cleared before the test ends.
    MainCode_Gameplay::GameplayUI::SetPasswordToSkip = [&](game::PasswordBase* p) { toSkip = p; };
    // Entering the parlor first gives the puzzle's exit button a room to lead back to.
    Go("parlor");
    Go("p_lock");
    Sounds();

    Ui().SetButton(Ui().buSkipPuzzle.get());
    EXPECT_TRUE(PopupShown(POP_UP::skip_puzzle));
    EXPECT_EQ(toSkip, puzzle);
    Ui().SetButton(Ui().buResetPuzzle.get());
    EXPECT_EQ(puzzle->resets, 1);
    // The whole list is compared, so an extra sound would fail as well as a missing one.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ui_click", "ui_click"}));

    Ui().SetButton(Ui().buExitFromRoomPuzzle.get());
    Step();
    EXPECT_EQ(CurrentName(), "parlor");
    EXPECT_EQ(Count(Sounds(), "ui_back"), 1);

    Ui().SetButton(Ui().buSetting.get());
    Ui().SetButton(Ui().buHint.get());
    Ui().SetButton(Ui().buMap.get());
    EXPECT_TRUE(PopupShown(POP_UP::setting));
    EXPECT_TRUE(PopupShown(POP_UP::hint));
    EXPECT_TRUE(gameplay->thisMapManager.ACTIVE());
    EXPECT_EQ(Count(Sounds(), "ui_click"), 3);

    // The arrows have no handler here, and a foreign button does nothing.
    Ui().SetButton(Ui().buCharacterMoveLeft.get());
    // The exit button belongs to the map and not to this set, so it is passed over without a sound
    // and without closing the map.
    Ui().SetButton(gameplay->thisMapManager.buExitMap.get());
    EXPECT_TRUE(Sounds().empty());
    // Drops the function that refers to this test's local variable, which a later test could
    // otherwise call.
    MainCode_Gameplay::GameplayUI::SetPasswordToSkip = nullptr;
}

TEST_F(GameplayTest, TheMapOffersEnteredRoomsButNotTheCurrentOne) {
    Enter();
    Go("parlor");  // entered: yard, parlor
    Click(Ui().buMap);
    auto& map = gameplay->thisMapManager;
    ASSERT_TRUE(map.ACTIVE());
    // Finds the map entry by the room it leads to, so the test does not depend on the order of the
    // list.
    const auto entry = [&](const std::string& room) -> MainCode_Gameplay::MapManager::ButtonRoom& {
        for (auto& e : map.LIST_ROOM)
            if (e.thisRoom.get() == RoomNamed(room)) return e;
        // Throwing ends the test with the room's name, since a reference has no empty value to
        // return.
        throw std::runtime_error("no map entry for " + room);
    };
    EXPECT_TRUE(ShownObject(entry("parlor").objChoosing));
    EXPECT_FALSE(ShownObject(entry("yard").objChoosing));
    EXPECT_FALSE(ShownObject(entry("parlor").objLock));
    EXPECT_TRUE(ShownObject(entry("hall").objLock));
    EXPECT_TRUE(ShownObject(entry("store").objLock));

    Sounds();
    Click(entry("hall").buRoom);    // locked
    Click(entry("parlor").buRoom);  // current
    EXPECT_EQ(CurrentName(), "parlor");
    EXPECT_TRUE(map.ACTIVE());
    // Refused clicks are silent too: neither the locked room nor the current one plays a click.
    EXPECT_TRUE(Sounds().empty());

    // The yard has been entered and is not the current room, so this choice loads it and closes
    // the map.
    Click(entry("yard").buRoom);
    EXPECT_EQ(CurrentName(), "yard");
    EXPECT_FALSE(map.ACTIVE());
    const auto sounds = Sounds();
    EXPECT_EQ(Count(sounds, "map_load"), 1);
    EXPECT_EQ(Count(sounds, "ui_back"), 1);
}

TEST_F(GameplayTest, InDebugModeEveryRoomOnTheMapCanBeChosen) {
    // This start in debug mode opens in the hall, not in the yard.
    StartManagers(game::TheDataManager::MODE::debug);
    Step(4);
    LoadGameplay();
    StepSeconds(1.2f);
    ASSERT_EQ(CurrentName(), "hall");
    auto& map = gameplay->thisMapManager;
    map.ACTIVE(true);
    map.LIST_ROOM[3].Load();  // the store, never entered
    Step();
    EXPECT_EQ(CurrentName(), "store");
    map.ACTIVE(true);
    map.LIST_ROOM[3].Load();  // the current room
    Step();
    EXPECT_EQ(CurrentName(), "store");
    // Loading the current room again makes it its own previous room, which shows that the load
    // really ran and was not skipped.
    EXPECT_EQ(rooms->PREVIOUS_ROOM(), RoomNamed("store"));
}

TEST_F(GameplayTest, NotebookPagesWrapBothWaysAndARoomLoadClosesIt) {
    Enter();
    Ui().ShowMainbook();
    Step();
    ASSERT_EQ(book->iIndexCurrentPage, 0);
    const engine::Camera& camera = *book->thisRoomCamera;
    const auto page = [&] { return book->iIndexCurrentPage; };
    // Counts the active pages, so that a page left visible under the new one is noticed.
    const auto shownPages = [&] {
        int n = 0;
        for (const auto& p : book->ListPage) n += p->activeSelf() ? 1 : 0;
        return n;
    };
    Sounds();

    TapWorld(camera, {3, 1000});
    TapWorld(camera, {3, 1000});
    // Two taps on the right corner go from 0 to 2, the last of three pages. The third wraps to 0,
    // and the left corner then wraps back to 2.
    EXPECT_EQ(page(), 2);
    TapWorld(camera, {3, 1000});
    EXPECT_EQ(page(), 0);
    TapWorld(camera, {-3, 1000});
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(book->ListPage[2]->activeSelf());
    EXPECT_EQ(shownPages(), 1);
    // Four turns so far, one sound for each, the wrapping ones included.
    EXPECT_EQ(Count(Sounds(), "page"), 4);

    TapWorld(camera, {0, 1000});  // on the page, not a corner
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(Count(Sounds(), "page"), 0);

    // Loading a room puts the notebook away without its close button.
    Go("parlor");
    EXPECT_FALSE(game::Mainbook::IS_ACTIVE());
}

// Pages the story has not reached are passed over both ways; each is written by its room,
// item (found, also once used) or puzzle, read from the player record.
TEST_F(GameplayTest, TheNotebookGrowsAsTheStoryReachesItsPages) {
    Enter();
    auto& parlorPage = book->ListPage[1]->addComponent<game::NotebookPage>();
    parlorPage.strRoom = "parlor";
    auto& lastPage = book->ListPage[2]->addComponent<game::NotebookPage>();
    lastPage.strItemId = "gem";
    lastPage.strPuzzleId = "p_vault";
    const engine::Camera& camera = *book->thisRoomCamera;
    const auto page = [&] { return book->iIndexCurrentPage; };
    const auto open = [&] {
        Ui().ShowMainbook();
        Step();
    };

    open();
    EXPECT_EQ(book->WrittenPageCount(), 1);
    TapWorld(camera, {3, 1000});
    EXPECT_EQ(page(), 0);
    TapWorld(camera, {-3, 1000});
    EXPECT_EQ(page(), 0);

    Go("parlor");
    open();
    TapWorld(camera, {-3, 1000});
    EXPECT_EQ(page(), 1);
    TapWorld(camera, {3, 1000});
    EXPECT_EQ(page(), 0);

    // Both of the last page's needs, not one of them.
    Record().ListPlayerUsedItem.push_back("gem");
    TapWorld(camera, {-3, 1000});
    EXPECT_EQ(page(), 1);
    Record().thisTheStatusOfPuzzles.SetUnlock("p_vault", true);
    TapWorld(camera, {-3, 1000});
    EXPECT_EQ(page(), 0);
    TapWorld(camera, {-3, 1000});
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(book->ListPage[2]->activeSelf());
    EXPECT_EQ(book->WrittenPageCount(), 3);
}

TEST_F(GameplayTest, TheTapEffectPoolGrowsOnlyWhenEveryEffectIsInUse) {
    Enter();
    auto& effects = gameplay->thisInputEffect;
    // The pool starts with five effects. Seven taps use those up and add two more, which gives the
    // size of 7 below.
    EXPECT_EQ(effects.ListObj.size(), 5u);
    // The test effects never hide themselves: every tap needs a fresh one.
    for (int i = 0; i < 7; ++i) TapWorld(RoomCamera("yard"), {0.5f * i, 2});
    EXPECT_EQ(effects.ListObj.size(), 7u);
    EXPECT_EQ(effects.iTotal, 7);
    ASSERT_TRUE(effects.objCurrent);
    // The last of the seven taps has i = 6, so its effect lies at x = 0.5 * 6 = 3.
    EXPECT_NEAR(effects.objCurrent->transform().position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(effects.objCurrent->transform().position().y, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(effects.objCurrent->transform().localScale().x, 1.0f);  // size 5 / 5

    // Hiding an effect is what frees it. Three further taps then reuse the first three in list
    // order, ending at index 2 without growing the pool.
    for (const auto& e : effects.ListObj) e->setActive(false);
    for (int i = 0; i < 3; ++i) TapWorld(RoomCamera("yard"), {0, 2});
    EXPECT_EQ(effects.ListObj.size(), 7u);
    EXPECT_EQ(effects.objCurrent.get(), effects.ListObj[2].get());
}

TEST_F(GameplayTest, CamerasChangeNothingBeforeTheSceneHasSettled) {
    StartManagers();
    Step(4);
    LoadGameplay();
    // Two frames are too few for the scene to settle, so the controller must still ignore cameras
    // switching on.
    Step(2);
    ASSERT_FALSE(gameplay->thisCountTime.isInGame);
    ZoomCamera().gameObject().setActive(true);
    EXPECT_EQ(Kind(), KIND_OF_UI::normal_room);
    // Switched off again so that the later activation is a real change and is announced anew.
    ZoomCamera().gameObject().setActive(false);

    StepSeconds(1.0f);
    EXPECT_TRUE(gameplay->thisCountTime.isInGame);
    ZoomCamera().gameObject().setActive(true);
    EXPECT_EQ(Kind(), KIND_OF_UI::item_zoom);
}

TEST_F(GameplayTest, ASceneWithNoSettleTimeStillSettles) {
    StartManagers();
    Step(4);
    // With a settle time of zero there is nothing to count down, yet the first frame must still
    // mark the scene as in game.
    LoadGameplay([&] { gameplay->thisCountTime.fSetTimeToStop = 0.0f; });
    Step();
    EXPECT_TRUE(gameplay->thisCountTime.isInGame);
}

TEST_F(GameplayTest, TheControllerStopsListeningWhenDisabled) {
    // The event is global and may have other listeners, so the test compares against the count
    // before entering instead of assuming zero.
    const std::size_t before = game::TheEventManager::OnRoomEvent.Count();
    Enter();
    EXPECT_EQ(game::TheEventManager::OnRoomEvent.Count(), before + 3);
    gameplay->setEnabled(false);
    // Disabling removes all three listeners at once, without a frame in between; one left behind
    // would still be called for a disabled controller.
    EXPECT_EQ(game::TheEventManager::OnRoomEvent.Count(), before);
}

}  // namespace
}  // namespace exploretest
