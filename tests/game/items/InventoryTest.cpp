#include <gtest/gtest.h>

#include "engine/core/physics2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/exploration/Mainbook.hpp"
#include "game/items/CollectionItem.hpp"
#include "game/items/CollectionItemButton.hpp"
#include "game/items/CollectionItemObjTracking.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "tests/game/exploration/HouseFixture.hpp"

namespace exploretest {
namespace {

using ACTION = game::TheEventManager::COLLECTION_ITEM_EVENTS;

// The yard gains a second copy of the key, a gem lying about and a frame that takes the gem
// and the ring, each shown as a part once used.
class InventoryTest : public HouseTest {
  protected:
    // The four steps carry the managers past the 0.3 s wait before the registries fill, so the
    // scene loads knowing what was collected and used.
    void EnterWithFrame() {
        StartManagers();
        Step(4);
        LoadGameplayWithFrame();
        StepSeconds(1.2f);
    }
    // Goes through the yard's own camera, so the point is in world units and the yard has to be
    // the room on view.
    void TapAt(engine::Vec2 p) { TapWorld(*RoomNamed("yard")->thisRoomCamera, p); }
    // Must match the position the frame is given in LoadGameplayWithFrame.
    void TapFrame() { TapAt({3.5f, 2}); }
    void Choose(const std::string& id) {
        game::CollectionItemButton* slot = SlotOf(id);
        // A failed ASSERT leaves only this helper, not the calling test, but it keeps the null
        // slot from being used.
        ASSERT_NE(slot, nullptr) << id;
        Click(slot->buThis);
    }
    // Parts are numbered as the frame's items are: 0 for the gem, 1 for the ring.
    bool PartShown(int i) { return frame->thisPartManager.ARRAY_OBJ_PART_OF_ITEM[i]->activeSelf(); }
    bool InList(const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    // Saves, then starts over in a new world from the record on disk.
    void Restart() {
        // The save needs its steps before the world is replaced, or the new managers could read an
        // older record. Pointers into the old world are dead afterwards; frame is set anew by the
        // load.
        data->Save();
        Step(3);
        StartManagers();
        Step(4);
        LoadGameplayWithFrame();
        StepSeconds(1.2f);
    }
    void LoadGameplayWithFrame() {
        // The extra objects are added inside the loading callback, so they take part in the
        // scene's start like those of the house itself.
        LoadGameplay([&] {
            engine::GameObject& yard = RoomNamed("yard")->gameObject();
            engine::GameObject& copy = Obj("key_copy", &yard, {-2, 2, 0});
            copy.addComponent<engine::BoxCollider2D>();
            // Holds the same item data as the first key, which is what makes it a copy: collecting
            // goes by the data, not by the object.
            copy.addComponent<game::CollectionItem>()._data = Def("key");
            engine::GameObject& gem = Obj("gem", &yard, {-3.5f, -2, 0});
            gem.addComponent<engine::BoxCollider2D>();
            gem.addComponent<game::CollectionItem>()._data = Def("gem");
            engine::GameObject& frameObject = Obj("frame", &yard, {3.5f, 2, 0});
            frameObject.addComponent<engine::BoxCollider2D>();
            frame = &frameObject.addComponent<CountingTarget>();
            // The two arrays run in parallel: the part at index i is shown once the item at index
            // i has been used.
            frame->thisPartManager.ARRAY_COLLECTION_ITEM_DATA = {Def("gem"), Def("ring")};
            frame->thisPartManager.ARRAY_OBJ_PART_OF_ITEM = {&Obj("gem_part", &frameObject),
                                                             &Obj("ring_part", &frameObject)};
        });
    }

    // Owned by the world and set by LoadGameplayWithFrame; null in tests that use plain Enter().
    CountingTarget* frame = nullptr;
};

TEST_F(InventoryTest, ATappedItemGoesToTheBarOnceAndNeverShowsAgain) {
    EnterWithFrame();
    Sounds();
    TapKey();
    // Looked up by object name, so the copy, named key_copy, does not count here.
    EXPECT_EQ(RoomNamed("yard")->gameObject().findChild("key"), nullptr);
    EXPECT_EQ(Record().ListPlayerCollectionItem, std::vector<std::string>{"key"});
    EXPECT_EQ(Bar(), std::vector<std::string>{"key"});
    EXPECT_EQ(Note(), "The key");
    EXPECT_TRUE(gameplay->thisNoteText.objBoard->activeSelf());
    EXPECT_EQ(Count(Sounds(), "collect:key"), 1);

    // A second copy: the record and the bar are refreshed, nothing is added or played.
    Choose("key");
    ASSERT_EQ(Chosen(), "key");
    // The place of the second copy. The key was chosen just before so that the refresh can be seen
    // to clear the choice.
    TapAt({-2, 2});
    EXPECT_EQ(Record().ListPlayerCollectionItem, std::vector<std::string>{"key"});
    EXPECT_EQ(Bar(), std::vector<std::string>{"key"});
    EXPECT_EQ(Chosen(), "");
    EXPECT_EQ(Count(Sounds(), "collect:key"), 0);

    Restart();
    EXPECT_EQ(Bar(), std::vector<std::string>{"key"});
    EXPECT_EQ(RoomNamed("yard")->gameObject().findChild("key"), nullptr);
}

TEST_F(InventoryTest, ChoosingMovesBetweenItemsAndASecondTapUnchooses) {
    Enter();
    Give({"gem", "ring"});
    Sounds();
    Choose("gem");
    EXPECT_EQ(Chosen(), "gem");
    EXPECT_EQ(Note(), "The gem");
    // The choice is lit by its frame, the slot itself is not dimmed.
    const auto lit = [&](const char* id) {
        return SlotOf(id)->gameObject().findChild("chosen")->activeSelf();
    };
    EXPECT_TRUE(lit("gem"));
    EXPECT_EQ(SlotOf("gem")->getComponent<engine::Image>()->color, engine::Color::white());

    Choose("ring");
    EXPECT_EQ(Chosen(), "ring");
    EXPECT_FALSE(SlotOf("gem")->IS_CHOOSING());
    EXPECT_FALSE(lit("gem"));
    EXPECT_TRUE(lit("ring"));
    EXPECT_EQ(Note(), "The ring");

    Choose("ring");
    EXPECT_EQ(Chosen(), "");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ui_click", "ui_click", "ui_click"}));
}

TEST_F(InventoryTest, TheNotebookEntryOpensTheNotebookAndKeepsTheChoice) {
    Enter();
    Give({"notebook", "gem"});
    Choose("gem");
    Choose("notebook");
    Step();
    EXPECT_TRUE(game::Mainbook::IS_ACTIVE());
    EXPECT_EQ(Kind(), KIND_OF_UI::show_mainbook);
    // The notebook entry opens the book instead of becoming the chosen item, so the gem stays
    // chosen.
    EXPECT_EQ(Chosen(), "gem");
}

TEST_F(InventoryTest, AnEmptyFixedSlotOnlyAnswersWithTheBackSound) {
    Enter();
    Sounds();
    // With nothing collected the slot at index 1 is still on screen; only its icon is made
    // transparent.
    auto* slot = gameplay->thisCollectionItemUI.LIST_COLLECTION_ITEM_BUTTON[1].get();
    EXPECT_TRUE(slot->gameObject().activeSelf());
    EXPECT_EQ(slot->imaICON()->color.a, 0.0f);
    Click(slot->buThis);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_back"});
    EXPECT_EQ(Chosen(), "");
}

TEST_F(InventoryTest, AUsedItemLeavesTheBarShowsItsPartAndStaysUsedAfterARestart) {
    EnterWithFrame();
    TapAt({-3.5f, -2});  // the gem
    ASSERT_EQ(Bar(), std::vector<std::string>{"gem"});
    EXPECT_FALSE(PartShown(0));
    Choose("gem");
    Sounds();
    TapFrame();
    EXPECT_EQ(Bar(), std::vector<std::string>{});
    EXPECT_TRUE(PartShown(0));
    EXPECT_FALSE(PartShown(1));
    EXPECT_EQ(Count(Sounds(), "use:gem"), 1);
    // Use moves the id from the record's collected list to its used list, yet the item still
    // counts as collected.
    EXPECT_TRUE(Def("gem")->IS_USED());
    EXPECT_TRUE(Def("gem")->IS_COLLECTED());
    EXPECT_FALSE(InList(Record().ListPlayerCollectionItem, "gem"));
    EXPECT_TRUE(InList(Record().ListPlayerUsedItem, "gem"));

    Restart();
    EXPECT_EQ(Bar(), std::vector<std::string>{});
    // The gem is no longer in the collected list, so it is the used list that keeps it from lying
    // in the yard again and shows its part.
    EXPECT_EQ(RoomNamed("yard")->gameObject().findChild("gem"), nullptr);
    EXPECT_TRUE(PartShown(0));
    EXPECT_FALSE(PartShown(1));
    EXPECT_TRUE(items->thisTheCollectionItemUsed.isContains(Def("gem")));
}

TEST_F(InventoryTest, ATwoItemTargetFinishesOnlyOnTheTapAfterItsSetIsComplete) {
    EnterWithFrame();
    Give({"gem", "ring", "cup"});

    Choose("cup");  // not needed here: nothing happens
    TapFrame();
    EXPECT_FALSE(PartShown(0));
    EXPECT_FALSE(PartShown(1));
    EXPECT_FALSE(Def("cup")->IS_USED());

    Choose("gem");
    TapFrame();
    EXPECT_TRUE(PartShown(0));
    Choose("ring");
    TapFrame();
    EXPECT_TRUE(PartShown(1));
    // The tap that places the last part only completes the set. Finishing takes one more tap, here
    // with nothing chosen, hence 0 and then 1.
    EXPECT_TRUE(frame->isComplete());
    EXPECT_EQ(frame->finished, 0);
    TapFrame();
    EXPECT_EQ(frame->finished, 1);
    EXPECT_EQ(Bar(), std::vector<std::string>{"cup"});

    // A tap with nothing chosen on an unfinished target changes nothing either.
    frame->thisPartManager.ARRAY_COLLECTION_ITEM_DATA.push_back(Def("coin"));
    // Adding the coin makes a complete frame incomplete again: completeness follows the present
    // list and is not remembered.
    frame->thisPartManager.AddCollectionData(nullptr);
    EXPECT_FALSE(frame->isComplete());
}

TEST_F(InventoryTest, ATargetNeedingNothingFinishesOnItsFirstTap) {
    EnterWithFrame();
    // Both arrays are emptied to keep them in step. An empty list counts as complete, so the first
    // tap is already the finishing one.
    frame->thisPartManager.ARRAY_COLLECTION_ITEM_DATA.clear();
    frame->thisPartManager.ARRAY_OBJ_PART_OF_ITEM.clear();
    EXPECT_TRUE(frame->isComplete());
    TapFrame();
    EXPECT_EQ(frame->finished, 1);
}

TEST_F(InventoryTest, TheBarGrowsFromTheTemplateAndReusesItsButtons) {
    EnterWithFrame();
    auto& bar = gameplay->thisCollectionItemUI;
    Give({"gem", "ring", "cup", "coin"});
    EXPECT_EQ(Bar(), (std::vector<std::string>{"gem", "ring", "cup", "coin"}));
    // Two fixed slots and two buttons made from the template.
    ASSERT_EQ(bar.LIST_COLLECTION_ITEM_BUTTON.size(), 4u);
    const auto position = [&](int i) {
        return bar.LIST_COLLECTION_ITEM_BUTTON[i]
            ->getComponent<engine::RectTransform>()
            ->anchoredPosition;
    };
    // The added buttons share one x and lie 120 apart in y, from 60 to -60.
    EXPECT_EQ(position(2), (engine::Vec2{900, 60}));
    EXPECT_EQ(position(3), (engine::Vec2{900, -60}));
    EXPECT_EQ(bar.LIST_COLLECTION_ITEM_BUTTON[3]->gameObject().parent(),
              &bar.tranTrackButtonParent->gameObject());

    for (const char* id : {"gem", "ring", "cup"})
        game::TheEventManager::PostCollectionItemEvent(ACTION::use_item, Def(id));
    // The remaining item moves up to the first slot. The second fixed slot turns blank, while the
    // added buttons are hidden but kept for later.
    EXPECT_EQ(Bar(), std::vector<std::string>{"coin"});
    EXPECT_TRUE(bar.LIST_COLLECTION_ITEM_BUTTON[1]->gameObject().activeSelf());  // blank slot
    EXPECT_EQ(bar.LIST_COLLECTION_ITEM_BUTTON[1]->imaICON()->color.a, 0.0f);
    EXPECT_FALSE(bar.LIST_COLLECTION_ITEM_BUTTON[2]->gameObject().activeSelf());
    EXPECT_FALSE(bar.LIST_COLLECTION_ITEM_BUTTON[3]->gameObject().activeSelf());

    Give({"key", "notebook", "cup"});
    EXPECT_EQ(Bar(), (std::vector<std::string>{"coin", "key", "notebook", "cup"}));
    // Four items fit the four buttons already there, so none is created.
    EXPECT_EQ(bar.LIST_COLLECTION_ITEM_BUTTON.size(), 4u);
    // This button last showed the coin, so a reused button has to take the new item's icon.
    EXPECT_EQ(bar.LIST_COLLECTION_ITEM_BUTTON[3]->imaICON()->sprite.get(),
              Def("cup")->_sprIcon.get());
}

TEST_F(InventoryTest, PastItsSlotsTheBarPagesInItsOwnColumnAndKeepsTheChoice) {
    EnterWithFrame();
    auto& bar = gameplay->thisCollectionItemUI;
    engine::GameObject& column = bar.tranTrackButtonParent->gameObject();
    // A third fixed slot, and the page turn over it.
    game::CollectionItemButton& last = AddSlot(column, "slot2", {900, 60}, true);
    bar.LIST_COLLECTION_ITEM_BUTTON.push_back(&last);
    engine::Button& page = AddButton(column, "page", {900, 60});
    engine::GameObject& label = Obj("label", &page.gameObject());
    label.addComponent<engine::RectTransform>().fillParent();
    bar.txtPage = &label.addComponent<engine::Text>();
    bar.buPage = &page;
    bar.Start();
    using Items = std::vector<std::string>;

    Give({"gem", "ring", "cup"});
    EXPECT_EQ(Bar(), (Items{"gem", "ring", "cup"}));
    EXPECT_FALSE(page.gameObject().activeSelf());

    // Two a page; the newest item's page shows.
    Give({"coin", "key"});
    EXPECT_EQ(Bar(), Items{"key"});
    EXPECT_TRUE(page.gameObject().activeSelf());
    EXPECT_FALSE(last.gameObject().activeSelf());
    EXPECT_EQ(bar.txtPage->text, "3/3");
    EXPECT_EQ(bar.LIST_COLLECTION_ITEM_BUTTON.size(), 3u) << "no button made outside the column";

    Choose("key");
    ASSERT_EQ(Chosen(), "key");
    Click(page);
    EXPECT_EQ(Bar(), (Items{"gem", "ring"}));
    EXPECT_EQ(bar.txtPage->text, "1/3");
    EXPECT_EQ(Chosen(), "key") << "a page turn keeps the choice";
    Click(page);
    EXPECT_EQ(Bar(), (Items{"cup", "coin"}));
    Click(page);
    EXPECT_EQ(Bar(), Items{"key"});
    EXPECT_TRUE(SlotOf("key")->IS_CHOOSING());

    // Using the key leaves two pages; the bar stays on a page that exists.
    game::TheEventManager::PostCollectionItemEvent(ACTION::use_item, Def("key"));
    EXPECT_EQ(Bar(), (Items{"cup", "coin"}));
    EXPECT_EQ(bar.txtPage->text, "2/2");
    for (const char* id : {"cup", "coin"})
        game::TheEventManager::PostCollectionItemEvent(ACTION::use_item, Def(id));
    EXPECT_EQ(Bar(), (Items{"gem", "ring"}));
    EXPECT_FALSE(page.gameObject().activeSelf());
    EXPECT_TRUE(last.gameObject().activeSelf()) << "the blank slot comes back";
}

TEST_F(InventoryTest, AReusableItemStaysInTheBarUntilTheNextStart) {
    // Set before the scene starts. A reusable item is still recorded as used but is not taken out
    // of the bar.
    Def("ring")->isOnlyOneTimeToUse = false;
    EnterWithFrame();
    Give({"ring"});
    Choose("ring");
    TapFrame();
    EXPECT_TRUE(PartShown(1));
    EXPECT_EQ(Bar(), std::vector<std::string>{"ring"});
    EXPECT_EQ(Chosen(), "");
    // The record has already dropped the ring although the bar shows it, which is why the bar is
    // empty after the restart.
    EXPECT_FALSE(InList(Record().ListPlayerCollectionItem, "ring"));

    Restart();
    EXPECT_EQ(Bar(), std::vector<std::string>{});
}

TEST_F(InventoryTest, TrackedObjectsFollowTheirItem) {
    EnterWithFrame();
    engine::GameObject& nest = world->createObject("nest", &RoomNamed("yard")->gameObject());
    engine::GameObject& ribbon = world->createObject("ribbon", &nest);
    engine::GameObject& other = world->createObject("other", &nest);
    auto& tracking = nest.addComponent<game::CollectionItemObjTracking>();
    // The null entry checks that a gap in the list is passed over and the object after it is still
    // switched.
    tracking.objCollectionItem = {&ribbon, nullptr, &other};
    tracking.thisCollectionItemTrackingData = Def("ring");
    Step();
    EXPECT_FALSE(ribbon.activeSelf());  // not used yet

    game::TheEventManager::PostCollectionItemEvent(ACTION::use_item, Def("ring"));
    EXPECT_TRUE(ribbon.activeSelf());
    EXPECT_TRUE(other.activeSelf());
    // An event about another item must leave the tracked objects alone; the same event for the
    // ring then hides them again.
    game::TheEventManager::PostCollectionItemEvent(ACTION::collect_new_item, Def("gem"));
    EXPECT_TRUE(ribbon.activeSelf());
    game::TheEventManager::PostCollectionItemEvent(ACTION::collect_new_item, Def("ring"));
    EXPECT_FALSE(ribbon.activeSelf());
}

TEST_F(InventoryTest, TheRegistriesFillFromTheRecordAndEmptyOnAReset) {
    StartManagers();
    Step();
    // There is no item with the id lost_item, so it is dropped while cup and gem keep their order.
    Record().ListPlayerCollectionItem = {"cup", "lost_item", "gem"};
    Record().ListPlayerUsedItem = {"key"};
    Step(1);
    EXPECT_EQ(items->thisThePlayerCollectionItem.iTotalItem(), 0);  // not before 0.3 s
    Step(3);
    const auto ids = [](game::CollectionItemList& list) {
        std::vector<std::string> out;
        for (const auto& d : *list.MAIN_LIST()) out.push_back(d->strId);
        return out;
    };
    EXPECT_EQ(ids(items->thisThePlayerCollectionItem), (std::vector<std::string>{"cup", "gem"}));
    EXPECT_EQ(ids(items->thisTheCollectionItemUsed), std::vector<std::string>{"key"});
    EXPECT_EQ(items->thisTheCollectionItemOnGame.Get("gem"), Def("gem"));
    // Ids are matched with their case.
    EXPECT_EQ(items->thisTheCollectionItemOnGame.Get("Gem"), nullptr);

    game::TheEventManager::PostGameEvent(game::TheEventManager::GAME_EVENTS::reset_game);
    EXPECT_EQ(items->thisThePlayerCollectionItem.iTotalItem(), 0);
    EXPECT_EQ(items->thisTheCollectionItemUsed.iTotalItem(), 0);
    // A reset empties what the player holds and has used, but the registry of the game's items
    // keeps all six.
    EXPECT_EQ(items->thisTheCollectionItemOnGame.iTotalItem(), 6);
}

}  // namespace
}  // namespace exploretest

#include "engine/driver/state_keys.hpp"
#include "game/registry/StateKeys.hpp"

namespace exploretest {
namespace {

TEST_F(InventoryTest, TheDriverStateTellsWhereThePlayerIsAndWhatTheyCarry) {
    engine::StateKeys keys;
    game::AddExplorationStateKeys(keys);
    {
        // With no game objects in the world each key must still be present and null, not left out
        // or failing.
        engine::World empty;
        const nlohmann::json none = keys.collect(empty);
        for (const char* key : {"room", "kind_of_ui", "inventory", "chosen", "character", "note"})
            EXPECT_TRUE(none[key].is_null()) << key;
    }

    EnterWithFrame();
    TapKey();
    Choose("key");
    const nlohmann::json state = keys.collect(*world);
    EXPECT_EQ(state["room"], "yard");
    // Null because the player has not left the first room yet.
    EXPECT_TRUE(state["previous_room"].is_null());
    EXPECT_EQ(state["kind_of_ui"], "normal_room");
    EXPECT_EQ(state["camera"], "character_room_camera");
    EXPECT_EQ(state["character"]["status"], "idle");
    EXPECT_EQ(state["settled"], true);
    EXPECT_EQ(state["map"], false);
    EXPECT_TRUE(state["notebook"].is_null());
    EXPECT_EQ(state["note"], "The key");
    EXPECT_EQ(state["inventory"], nlohmann::json::array({"key"}));
    EXPECT_EQ(state["chosen"], "key");
    EXPECT_EQ(state["collected"], nlohmann::json::array({"key"}));
    // An empty list and not null: the registry exists, it just holds nothing.
    EXPECT_EQ(state["used"], nlohmann::json::array());
}

}  // namespace
}  // namespace exploretest
