#include <gtest/gtest.h>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "game/scenery/PassCard.hpp"
#include "game/scenery/PasswordDriven.hpp"
#include "tests/game/scenery/SceneryFixture.hpp"

namespace scenerytest {
namespace {

// The yard's furniture that waits for "p_cab", a puzzle of its own kept on an object beside
// the rooms; the puzzle view it opens is the house's p_lock.
class PuzzleDrivenTest : public SceneryTest {
  protected:
    // The lock is created before the furnishing runs because furnish copies the lock pointer into
    // its components. The other order would hand them a null or outdated one. The callable is kept
    // by value, as a restart runs it again.
    void OpenWith(const std::function<void()>& furnish) {
        Open([this, furnish] {
            engine::GameObject& o = Obj("p_cab", roomsObject);
            lock = &o.addComponent<game::Password>();
            lock->strPuzzleId = "p_cab";
            furnish();
        });
    }
    // Unlocks without entering any answer, then steps once so that whatever follows the lock can
    // react before the checks.
    void Solve() {
        lock->UNLOCKED(true);
        Step();
    }
    game::Password* lock = nullptr;
};

TEST_F(PuzzleDrivenTest, APuzzleCabinetOpensItsViewUntilSolvedThenOpensAndToggles) {
    game::CabinetWithPassword* sideboard = nullptr;
    game::Closet* closet = nullptr;
    const auto furnish = [&] {
        engine::GameObject& o = Place("yard", "sideboard", {3, 2});
        sideboard = &o.addComponent<game::CabinetWithPassword>();
        closet = &MakeCloset(o, "cl_sideboard");
        sideboard->thisCloset = closet;
        sideboard->thisRoomPuzzle = RoomNamed("p_lock");
        sideboard->thisPassword = lock;
    };
    OpenWith(furnish);
    Touch(sideboard->gameObject());
    Step();
    EXPECT_EQ(CurrentName(), "p_lock");
    EXPECT_FALSE(NoteShown()) << "the board is there to be played, not locked";
    Go("yard");
    Solve();
    EXPECT_TRUE(IsOpen(*closet)) << "the unlock opens it";
    Touch(sideboard->gameObject());
    EXPECT_FALSE(closet->isOpening());
    EXPECT_EQ(CurrentName(), "yard");
    Touch(sideboard->gameObject());

    Restart();
    EXPECT_TRUE(IsOpen(*closet)) << "kept by its id";
}

TEST_F(PuzzleDrivenTest, AWatcherFollowsItsPuzzleHalfASecondLaterAndIsRightAtStart) {
    game::Closet* drawer = nullptr;
    const auto furnish = [&] {
        engine::GameObject& o = Place("yard", "drawer", {3, 2});
        drawer = &MakeCloset(o, "");
        auto& watcher = o.addComponent<game::ClosetWithPasswordTracking>();
        watcher.thisPassword = lock;
        watcher.thisFinalCloset = drawer;
    };
    OpenWith(furnish);
    Solve();
    // Solve has already taken one step, so the drawer is checked four steps after the unlock, when
    // it is still shut, and again after seven.
    Step(3);
    EXPECT_FALSE(drawer->isOpening());
    Step(3);
    EXPECT_TRUE(drawer->isOpening());
    Restart();
    EXPECT_TRUE(drawer->isOpening());
}

TEST_F(PuzzleDrivenTest, APuzzleDoorLeadsToItsPuzzleThenLosesItsCloseUpAndOpensLikeADoor) {
    game::DoorWithPassword* door = nullptr;
    game::Closet* leaf = nullptr;
    OpenWith([&] {
        engine::GameObject& o = Place("yard", "door", {3, 2});
        door = &o.addComponent<game::DoorWithPassword>();
        leaf = &MakeCloset(o, "");
        door->thisCloset = leaf;
        door->goToRoom = RoomNamed("parlor");
        door->thisPassword = lock;
        door->thisPasswordUI = RoomNamed("p_lock");
        engine::Camera& zoom = AddCamera(Room("yard"), "door_cam", {3, 2, -10}, 1, 1,
                                         exploretest::CAMERA::zoom_item_camera);
        // The close-up starts switched off. The first touch shows it and only the second leads on
        // to the puzzle view.
        zoom.gameObject().setActive(false);
        door->thisItemCameraControl.thisItemCamera = &zoom;
    });
    EXPECT_FALSE(leaf->isOpening());
    Touch(door->gameObject());
    EXPECT_EQ(Kind(), exploretest::KIND_OF_UI::item_zoom);
    Touch(door->gameObject());
    Step();
    EXPECT_EQ(CurrentName(), "p_lock");
    Go("yard");
    Solve();
    // Solve steps once and this adds another, giving the door time to drop its close-up before the
    // handle is checked.
    Step();
    EXPECT_FALSE(door->thisItemCameraControl.thisItemCamera) << "the close-up is gone";
    // Unlike the sideboard, the door does not open on the unlock. It takes one touch to open the
    // leaf and another to walk through.
    EXPECT_FALSE(leaf->isOpening());
    Touch(door->gameObject());
    EXPECT_TRUE(leaf->isOpening());
    Touch(door->gameObject());
    Step();
    EXPECT_EQ(CurrentName(), "parlor");
}

// Items first, then the puzzle: the cabinet takes its items, then leads to its puzzle until
// it is solved, and from then on each touch opens or shuts it.
TEST_F(PuzzleDrivenTest, AnItemsThenPuzzleCabinetTakesItsItemsThenItsPuzzleThenToggles) {
    game::CabinetWithCollecteItemAndPuzzle* safe = nullptr;
    game::Closet* door = nullptr;
    OpenWith([&] {
        engine::GameObject& o = Place("yard", "safe", {3, 2});
        safe = &o.addComponent<game::CabinetWithCollecteItemAndPuzzle>();
        safe->thisPartManager.ARRAY_COLLECTION_ITEM_DATA = {Def("gem")};
        safe->thisPuzzleRoom = RoomNamed("p_lock");
        safe->thisPassword = lock;
        door = &MakeCloset(o, "");
        safe->thisCabinet = door;
    });
    EXPECT_FALSE(door->isOpening());
    Touch(safe->gameObject());
    Step();
    EXPECT_EQ(CurrentName(), "yard") << "no item chosen: nothing";
    Give({"gem"});
    Choose("gem");
    Touch(safe->gameObject());
    Step();
    EXPECT_TRUE(Def("gem")->IS_USED());
    EXPECT_EQ(CurrentName(), "yard");
    Touch(safe->gameObject());
    Step();
    EXPECT_EQ(CurrentName(), "p_lock");
    Go("yard");
    Solve();
    EXPECT_FALSE(door->isOpening()) << "the solve alone opens nothing";
    for (const bool open : {true, false, true}) {
        Touch(safe->gameObject());
        Step();
        EXPECT_EQ(CurrentName(), "yard");
        EXPECT_EQ(door->isOpening(), open);
    }
}

TEST_F(PuzzleDrivenTest, PartsThenAPuzzleViewOnEveryTouchOrOnlyUntilSolved) {
    for (const bool always : {true, false}) {
        SCOPED_TRACE(always);
        game::ItemWithPartsAndPuzzle* box = nullptr;
        OpenWith([&] {
            box = &Place("yard", "musicbox", {3, 2}).addComponent<game::ItemWithPartsAndPuzzle>();
            box->thisPartManager.ARRAY_COLLECTION_ITEM_DATA = {Def("gem"), Def("ring")};
            // The cast is not checked at run time, so the room named here has to be a PuzzleRoom.
            box->thisPuzzleRoom = static_cast<game::PuzzleRoom*>(RoomNamed("p_lock"));
            box->thisPassword = lock;
            box->isAllwayToGoToPuzzleUI = always;
        });
        Give({"gem", "ring"});
        Choose("gem");
        Touch(box->gameObject());
        Choose("ring");
        Touch(box->gameObject());
        Step();
        EXPECT_EQ(CurrentName(), "yard") << "the touch that completes the set only places it";
        // Both items are in place by now, so this touch is the first that may lead to the puzzle
        // view.
        Touch(box->gameObject());
        Step();
        EXPECT_EQ(CurrentName(), "p_lock");
        Go("yard");
        Solve();
        // The same touch after the solve separates the two settings: with always true it leads to
        // the view again, with false the player stays in the yard.
        Touch(box->gameObject());
        Step();
        EXPECT_EQ(CurrentName(), always ? "p_lock" : "yard");
        // The next round starts with unused items and an unsolved puzzle, so what this round
        // recorded has to go.
        data->ResetAllData();
    }
}

// The entry needs no items, so its first touch already opens the view. Only the touch after the
// solve depends on the flag, and the data is reset so that the second round starts unsolved.
TEST_F(PuzzleDrivenTest, APuzzleEntryStaysOpenAfterTheSolveOnlyWhenAskedTo) {
    for (const bool always : {false, true}) {
        SCOPED_TRACE(always);
        game::ItemToPuzzleUI* entry = nullptr;
        OpenWith([&] {
            entry = &Place("yard", "pond", {3, 2}).addComponent<game::ItemToPuzzleUI>();
            entry->GoToRoomPuzzle = RoomNamed("p_lock");
            entry->thisPassword = lock;
            entry->isAlwayGoToPasswordUI = always;
        });
        Touch(entry->gameObject());
        Step();
        EXPECT_EQ(CurrentName(), "p_lock");
        Go("yard");
        Solve();
        Touch(entry->gameObject());
        Step();
        EXPECT_EQ(CurrentName(), always ? "p_lock" : "yard");
        data->ResetAllData();
    }
}

TEST_F(PuzzleDrivenTest, APuzzleMarkerShowsTheSolvedSealFromTheUnlockAndAfterARestart) {
    game::PuzzleIconStatus* icon = nullptr;
    const auto furnish = [&] {
        engine::GameObject& o = Place("yard", "seal", {3, 2});
        icon = &o.addComponent<game::PuzzleIconStatus>();
        icon->thisPassword = lock;
        // Exactly one of the two seals is meant to be active. The checks read both each time,
        // since showing the gold one without hiding the red would also be wrong.
        icon->objUnfinishStatus = &Obj("red_seal", &o);
        icon->objFinishStatus = &Obj("gold_seal", &o);
    };
    OpenWith(furnish);
    EXPECT_TRUE(icon->objUnfinishStatus->activeSelf());
    EXPECT_FALSE(icon->objFinishStatus->activeSelf());
    Solve();
    EXPECT_FALSE(icon->objUnfinishStatus->activeSelf());
    EXPECT_TRUE(icon->objFinishStatus->activeSelf());
    Restart();
    EXPECT_FALSE(icon->objUnfinishStatus->activeSelf());
    EXPECT_TRUE(icon->objFinishStatus->activeSelf());
}

TEST_F(SceneryTest, TheDustSheetMovesAlongItsRailOnlyInItsCloseUpAndWithinItsLimits) {
    game::ItemDragging* sheet = nullptr;
    engine::Camera* zoom = nullptr;
    Open([&] {
        engine::GameObject& o = Place("yard", "dust_sheet", {0, 2});
        sheet = &o.addComponent<game::ItemDragging>();
        zoom = &AddCamera(Room("yard"), "sheet_cam", {1, 2, -10}, 2, 1,
                          exploretest::CAMERA::zoom_item_camera);
        zoom->gameObject().setActive(false);
        sheet->thisItemCameraControl.thisItemCamera = zoom;
        auto& drag = sheet->thisDragging;
        drag.thisTran = &o.transform();
        drag.thisCamera = zoom;
        drag.tranLimit_min = &Obj("min", &Room("yard"), {0, 2, 0}).transform();
        drag.tranLimit_max = &Obj("max", &Room("yard"), {2, 2, 0}).transform();
    });
    const auto dragBy = [&](const engine::Camera& camera, float from, float to) {
        world->input().injectPointer(true, camera.worldToScreen({from, 2, 0}));
        Step();
        for (int i = 1; i <= 4; ++i) {
            world->input().injectPointer(true,
                                         camera.worldToScreen({from + (to - from) * i / 4, 2, 0}));
            Step();
        }
        world->input().injectPointer(false, camera.worldToScreen({to, 2, 0}));
        Step();
    };
    const engine::Camera& room = *RoomNamed("yard")->thisRoomCamera;
    dragBy(room, 0.0f, 0.3f);
    EXPECT_FLOAT_EQ(sheet->transform().position().x, 0.0f) << "not before its close-up";
    EXPECT_EQ(Kind(), exploretest::KIND_OF_UI::item_zoom) << "that tap showed the close-up";
    dragBy(*zoom, 0.0f, 1.0f);
    EXPECT_NEAR(sheet->transform().position().x, 1.0f, 0.01f);
    dragBy(*zoom, 1.0f, 3.5f);
    EXPECT_NEAR(sheet->transform().position().x, 2.0f, 0.01f) << "held at its limit";

    // For a player who cannot drag, a tap slides it to the far end of its rail.
    dragBy(*zoom, 2.0f, 2.0f);
    EXPECT_NEAR(sheet->transform().position().x, 0.0f, 0.01f);
    dragBy(*zoom, 0.1f, 0.1f);
    EXPECT_NEAR(sheet->transform().position().x, 2.0f, 0.01f);
}

// Three cards over a set of four faces, in the puzzle view p_cards.
class CardLockTest : public SceneryTest {
  protected:
    // Builds the view switched off, links room and lock to each other's parts, adds the room to
    // the list of rooms and then loads it directly, with no furniture leading there.
    void OpenLock() {
        Open([this] {
            engine::GameObject& view = Obj("p_cards", roomsObject);
            view.setActive(false);
            auto& room = view.addComponent<game::PuzzleRoom>();
            room.thisObj = &view;
            engine::Camera& cam = AddCamera(view, "cam", {500, 0, -10}, 5, 0,
                                            exploretest::CAMERA::puzzle_room_camera);
            room.thisRoomCamera = &cam;
            cards = &view.addComponent<game::PassCard>();
            room._password = cards;
            cards->strPuzzleId = "p_cards";
            cards->thisRoomCamera = &cam;
            cards->auClickButton = Clip("flip");
            // The order of adding is the order of turning: spade, heart, diamond, club, then spade
            // again.
            for (const char* face : {"spade", "heart", "diamond", "club"})
                cards->thisSpriteCardManager.AddItem(Sprite(face));
            for (int i = 0; i < 3; ++i) {
                // The cards stand at x 498, 500 and 502, centred on the camera. TapCard uses the
                // same sum, so the two must change together.
                engine::GameObject& card =
                    Obj("card" + std::to_string(i), &view, {498.0f + 2.0f * i, 0, 0});
                card.addComponent<engine::BoxCollider2D>();
                card.addComponent<engine::SpriteRenderer>();
                cards->ListCardButton.emplace_back(&card);
            }
            // The answer is matched by index, so card 0 must show the club, card 1 the heart and
            // card 2 the spade.
            cards->ListCorrectSprite = {Sprite("club"), Sprite("heart"), Sprite("spade")};
            rooms->ListAllRoom.emplace_back(&room);
            view_ = &room;
        });
        rooms->Load(view_);
        Step(2);
    }
    engine::Handle<engine::Sprite> Face(int i) {
        return cards->ListCardButton[i]->getComponent<engine::SpriteRenderer>()->sprite;
    }
    // Writes the face straight onto the card without a tap, so the lock is given no reason to
    // compare the cards.
    void SetFace(int i, const std::string& face) {
        cards->ListCardButton[i]->getComponent<engine::SpriteRenderer>()->sprite = Sprite(face);
    }
    void TapCard(int i) { TapWorld(*cards->thisRoomCamera, {498.0f + 2.0f * i, 0}); }
    game::PassCard* cards = nullptr;
    game::PuzzleRoom* view_ = nullptr;
};

TEST_F(CardLockTest, EachTapTurnsACardOnAndTheLockOpensOnTheTapThatShowsTheAnswer) {
    OpenLock();
    EXPECT_EQ(CurrentName(), "p_cards");
    // Which faces the cards start with is left open, and only membership of the set is required.
    // The test then sets its own faces to get a known start.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(cards->thisSpriteCardManager.isContains(Face(i))) << "a face of the set";

    // From diamond, club, club, one tap brings card 0 to the club and one brings card 2 to the
    // spade. Card 1 needs two, by way of the spade to the heart, and its second tap completes the
    // answer.
    SetFace(0, "diamond");
    SetFace(1, "club");
    SetFace(2, "club");
    Sounds();
    TapCard(0);
    EXPECT_EQ(Face(0), Sprite("club"));
    EXPECT_EQ(Count(Sounds(), "flip"), 1);
    TapCard(2);
    EXPECT_EQ(Face(2), Sprite("spade"));
    TapCard(1);
    EXPECT_EQ(Face(1), Sprite("spade")) << "the last face wraps to the first";
    EXPECT_FALSE(cards->isUnlocked()) << "one card still wrong keeps it shut";
    TapCard(1);
    EXPECT_EQ(Face(1), Sprite("heart"));
    EXPECT_TRUE(cards->isUnlocked());
    // A working tap would turn the club on to the spade, so an unchanged face shows that the tap
    // was ignored.
    TapCard(0);
    EXPECT_EQ(Face(0), Sprite("club")) << "an open lock takes no more taps";
}

TEST_F(CardLockTest, AStartThatShowsTheAnswerStaysShutUntilATap) {
    OpenLock();
    SetFace(0, "club");
    SetFace(1, "heart");
    SetFace(2, "spade");
    // All three faces are already right, and the steps give the lock time to notice. It must not,
    // because the answer is compared on a tap and not as time passes.
    Step(3);
    EXPECT_FALSE(cards->isUnlocked());
}

}  // namespace
}  // namespace scenerytest
