#include <gtest/gtest.h>

#include "game/scenery/CabinetWithItemRequirement.hpp"
#include "game/scenery/CabinetWithKey.hpp"
#include "game/scenery/CabinetWithNothing.hpp"
#include "game/scenery/ClosetWithCollectionItemTracking.hpp"
#include "game/scenery/ItemParts.hpp"
#include "tests/game/scenery/SceneryFixture.hpp"

namespace scenerytest {
namespace {

TEST_F(SceneryTest, AFreeCabinetTogglesAndKeepsItsStateAcrossARestartUntilTheReset) {
    game::CabinetWithNothing* cupboard = nullptr;
    game::Closet* closet = nullptr;
    // This callable is given to Open twice, and each run overwrites both pointers. A copy of
    // either pointer taken before a restart would refer to the old scene.
    const auto furnish = [&] {
        engine::GameObject& o = Place("yard", "cupboard", {3, 2});
        cupboard = &o.addComponent<game::CabinetWithNothing>();
        closet = &MakeCloset(o, "cl_cupboard");
        cupboard->thisCloset = closet;
    };
    Open(furnish);
    EXPECT_FALSE(closet->isOpening());
    EXPECT_TRUE(closet->thisClosetatus.isShowing());
    // Here -1 means no value yet, which is distinct from 0 for a stored closed state and 1 for a
    // stored open one.
    EXPECT_EQ(Stored("cl_cupboard"), -1) << "nothing is stored while nobody touched it";

    Touch(cupboard->gameObject());
    EXPECT_TRUE(IsOpen(*closet));
    EXPECT_EQ(Count(Sounds(), "open:cupboard"), 1);
    EXPECT_EQ(Stored("cl_cupboard"), 1);
    Touch(cupboard->gameObject());
    EXPECT_FALSE(closet->isOpening());
    EXPECT_EQ(Count(Sounds(), "close:cupboard"), 1);
    EXPECT_EQ(Stored("cl_cupboard"), 0);
    // The third touch leaves the cupboard open with 1 stored. Left closed, it would look the same
    // as an untouched cupboard and the restart would prove nothing.
    Touch(cupboard->gameObject());

    Restart();
    EXPECT_TRUE(IsOpen(*closet)) << "open again after the restart";
    EXPECT_EQ(Stored("cl_cupboard"), 1);

    data->ResetAllData();
    Open(furnish);
    EXPECT_FALSE(closet->isOpening()) << "the reset closes every closet";
}

TEST_F(SceneryTest, ClosetChangesDuringTheSettleTimeAreSilentAndNotStored) {
    game::Closet* closet = nullptr;
    // The scene is loaded by hand here rather than through Open, so that the closet can be changed
    // one step after loading, while the settle time still runs.
    StartManagers();
    Step(4);
    LoadGameplay([&] { closet = &MakeCloset(Place("yard", "box", {3, 2}), "cl_box"); });
    Step();
    // Reading the sounds also empties the record, so the result is dropped on purpose: the next
    // count covers only what follows.
    Sounds();
    closet->Open(true);
    EXPECT_TRUE(closet->isOpening());
    EXPECT_EQ(Count(Sounds(), "open:box"), 0);
    EXPECT_EQ(Stored("cl_box"), -1);
    StepSeconds(1.2f);
    // The silent opening did take effect, so this is a real change from open to closed. Coming
    // after the settle time, it sounds once and stores 0.
    closet->Open(false);
    EXPECT_EQ(Count(Sounds(), "close:box"), 1);
    EXPECT_EQ(Stored("cl_box"), 0);
}

TEST_F(SceneryTest, AKeyCabinetUsesItsKeyOnOneTouchAndOpensOnTheNext) {
    game::CabinetWithKey* chest = nullptr;
    game::Closet* closet = nullptr;
    const auto furnish = [&] {
        engine::GameObject& o = Place("yard", "chest", {3, 2});
        chest = &o.addComponent<game::CabinetWithKey>();
        closet = &MakeCloset(o, "cl_chest");
        chest->thisCloset = closet;
        chest->auCanNotOpen = Clip("rattle");
        chest->thisKeyManager.ARRAY_COLLECTION_ITEM_DATA = {Def("key")};
        chest->thisKeyManager.ARRAY_OBJ_PART_OF_ITEM = {&Obj("key_in_lock", &o)};
    };
    Open(furnish);

    Touch(chest->gameObject());
    EXPECT_TRUE(NoteShown());
    EXPECT_EQ(Note(), "It's locked.");
    EXPECT_EQ(Count(Sounds(), "rattle"), 1);
    HideNote();

    Give({"key"});
    Choose("key");
    Sounds();
    HideNote();
    Touch(chest->gameObject());
    EXPECT_TRUE(Def("key")->IS_USED());
    EXPECT_TRUE(chest->thisKeyManager.ARRAY_OBJ_PART_OF_ITEM[0]->activeSelf());
    EXPECT_FALSE(NoteShown()) << "the key went in: no note";
    EXPECT_EQ(Count(Sounds(), "rattle"), 1);
    EXPECT_FALSE(closet->isOpening());

    Touch(chest->gameObject());
    EXPECT_TRUE(IsOpen(*closet));
    Touch(chest->gameObject());
    EXPECT_FALSE(closet->isOpening());
    Touch(chest->gameObject());

    Restart();
    EXPECT_TRUE(IsOpen(*closet));
    EXPECT_TRUE(chest->thisKeyManager.ARRAY_OBJ_PART_OF_ITEM[0]->activeSelf());
}

TEST_F(SceneryTest, AnItemCabinetOpensOnTheTouchThatUsesItsLastItemAndThenStaysOpen) {
    game::CabinetWithItemRequirement* fusebox = nullptr;
    game::Closet* closet = nullptr;
    const auto furnish = [&] {
        engine::GameObject& o = Place("yard", "fusebox", {3, 2});
        fusebox = &o.addComponent<game::CabinetWithItemRequirement>();
        closet = &MakeCloset(o, "");
        fusebox->thisCloset = closet;
        // Both items are needed. The gem alone leaves the closet shut, and the ring's touch both
        // uses the ring and opens it.
        fusebox->thisPartOfItemManager.ARRAY_COLLECTION_ITEM_DATA = {Def("gem"), Def("ring")};
    };
    Open(furnish);
    EXPECT_FALSE(closet->isOpening());
    Give({"gem", "ring", "coin"});
    Choose("coin");
    Touch(fusebox->gameObject());
    EXPECT_FALSE(Def("coin")->IS_USED()) << "an item it does not need stays in the bar";
    Choose("gem");
    Touch(fusebox->gameObject());
    EXPECT_FALSE(closet->isOpening());
    Choose("ring");
    Touch(fusebox->gameObject());
    EXPECT_TRUE(IsOpen(*closet));
    Touch(fusebox->gameObject());
    EXPECT_TRUE(IsOpen(*closet)) << "later touches change nothing";

    Restart();
    EXPECT_TRUE(IsOpen(*closet)) << "set from its used items, without an id";
}

TEST_F(SceneryTest, AWatcherFollowsItsItemHalfASecondLaterAndIsRightAtStart) {
    game::Closet* window = nullptr;
    const auto furnish = [&] {
        engine::GameObject& o = Place("yard", "window", {3, 2});
        window = &MakeCloset(o, "");
        auto& watcher = o.addComponent<game::ClosetWithCollectionItemTracking>();
        watcher.thisCollectionItemData = Def("key");
        watcher.thisFinalCloset = window;
    };
    Open(furnish);
    EXPECT_FALSE(window->isOpening());
    Give({"key"});
    // The window is not touched in this test, so its opening can come only from the watcher
    // noticing the used key.
    Use("key");
    Step(3);
    EXPECT_FALSE(window->isOpening()) << "not before half a second";
    Step(3);
    EXPECT_TRUE(window->isOpening());

    // No waiting follows the restart: a key that is already used must show in the window from the
    // start, without the half-second delay.
    Restart();
    EXPECT_TRUE(window->isOpening());
}

TEST_F(SceneryTest, AMendedThingShowsItsFinishedStateOnceItsPartsAreIn) {
    game::Item313* clock = nullptr;
    game::Closet* caseOpen = nullptr;
    const auto furnish = [&] {
        engine::GameObject& o = Place("yard", "clock", {3, 2});
        clock = &o.addComponent<game::Item313>();
        caseOpen = &MakeCloset(o, "");
        clock->thisFinalState = caseOpen;
        clock->thisPartManager.ARRAY_COLLECTION_ITEM_DATA = {Def("gem"), Def("ring")};
    };
    Open(furnish);
    Give({"gem", "ring"});
    Choose("gem");
    Touch(clock->gameObject());
    Choose("ring");
    Touch(clock->gameObject());
    EXPECT_FALSE(caseOpen->isOpening()) << "the touch that completes the set only places it";
    Touch(clock->gameObject());
    EXPECT_TRUE(caseOpen->isOpening());

    Restart();
    EXPECT_TRUE(caseOpen->isOpening());
    // Another touch must not close the finished clock again, unlike a cabinet that toggles.
    Touch(clock->gameObject());
    EXPECT_TRUE(caseOpen->isOpening());
}

}  // namespace
}  // namespace scenerytest
