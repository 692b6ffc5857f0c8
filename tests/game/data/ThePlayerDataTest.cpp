/*
 * Checks the player's record on its own: the values it starts with, how posted events move item
 * ids between its lists, and how its nested records and XML form treat repeated entries. A record
 * hears events only once Init has subscribed it to TheEventManager's static lists. Those lists
 * outlive any one record, so the listening test compares counts with a baseline taken first and
 * lets its record go out of scope before the last check. The nested records are driven by direct
 * calls instead, without Init.
 */
#include "game/data/ThePlayerData.hpp"

#include <gtest/gtest.h>

#include "game/assets/CollectionItemData.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/data/PlayerDataXml.hpp"

namespace {

using game::CollectionItemData;
using game::TheEventManager;
using game::ThePlayerData;
using Action = TheEventManager::COLLECTION_ITEM_EVENTS;
using Strings = std::vector<std::string>;

CollectionItemData Item(std::string id) {
    CollectionItemData item;
    item.strId = std::move(id);
    return item;
}

TEST(ThePlayerData, NewRecordHasTheDefaults) {
    const ThePlayerData d;
    EXPECT_EQ(d.iPlayingTime, 0);
    EXPECT_TRUE(d.IS_FIRSTTME());
    EXPECT_TRUE(d.isAutoSave);
    EXPECT_FALSE(d.bSoundMuted || d.bMusicMuted || d.isVibration || d.isStatingGameGift);
    EXPECT_EQ(d.strPLAYER_NAME, "Player");
    EXPECT_FALSE(d.strPlayerCountry.has_value());
    EXPECT_EQ(d.iGem, 6);
    EXPECT_EQ(d.iCurrentRoom, 0);
    EXPECT_TRUE(d.ListPlayerCollectionItem.empty() && d.ListPlayerUsedItem.empty());
    EXPECT_EQ(d.thisStringData.ListPuzzle24GemID, (std::array<std::string, 5>{}));
    EXPECT_FALSE(d.IsListening());
}

TEST(ThePlayerData, ItemEventsKeepEachIdInOneList) {
    ThePlayerData d;
    d.Init();
    auto key = Item("key");
    auto gem = Item("gem");
    // The lists are what the record must hold after the action. The record is not reset between
    // rows, so their order matters: using key turns collected {key, gem} into {gem}, and
    // collecting it again appends it behind gem.
    struct Step {
        Action action;
        CollectionItemData* item;
        Strings collected, used;
    };
    const Step steps[] = {
        {Action::collect_new_item, &key, {"key"}, {}},
        {Action::collect_new_item, &key, {"key"}, {}},  // again: unchanged
        {Action::collect_new_item, &gem, {"key", "gem"}, {}},
        {Action::use_item, &key, {"gem"}, {"key"}},
        {Action::use_item, &key, {"gem"}, {"key"}},
        {Action::collect_new_item, &key, {"gem", "key"}, {}},  // a used item comes back
        {Action::use_item, &gem, {"key"}, {"gem"}},
        {static_cast<Action>(7), &key, {"key"}, {"gem"}},  // unknown action: nothing
        {Action::collect_new_item, nullptr, {"key"}, {"gem"}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // The lists are read straight after this call, so the handler has to run before the post
        // returns, not on a later frame.
        TheEventManager::PostCollectionItemEvent(steps[i].action, steps[i].item);
        EXPECT_EQ(d.ListPlayerCollectionItem, steps[i].collected) << "step " << i;
        EXPECT_EQ(d.ListPlayerUsedItem, steps[i].used) << "step " << i;
    }
}

TEST(ThePlayerData, InitListensOnceAndGivesFirstStartValuesUntilPlayed) {
    const auto items_before = TheEventManager::OnCollectionItem.Count();
    const auto games_before = TheEventManager::OnGameEvent.Count();
    {
        // The inner block ends this record's life before the final counts are read.
        ThePlayerData d;
        d.strPLAYER_NAME = "Ann";
        d.bMusicMuted = true;
        // With iPlayingTime still 0, Init overwrites "Ann" and fills in the country. The second
        // call must not subscribe again, or each event would be handled twice.
        d.Init();
        d.Init();
        EXPECT_EQ(TheEventManager::OnCollectionItem.Count(), items_before + 1);
        EXPECT_EQ(TheEventManager::OnGameEvent.Count(), games_before + 1);
        EXPECT_EQ(d.strPLAYER_NAME, "PLAYER NAME");
        EXPECT_EQ(d.strPlayerCountry, "vietnam");
        EXPECT_TRUE(d.bMusicMuted);  // the switch is the player's before they ever played

        // A copy does not listen; assigning new values to the live record keeps it listening.
        ThePlayerData copy = d;
        EXPECT_FALSE(copy.IsListening());
        // Equality compares the saved values only: the two are equal although just one of them
        // listens.
        EXPECT_EQ(copy, d);
        ThePlayerData played;
        // At 0 Init replaced the name; with 2 the Init below must leave it alone.
        played.iPlayingTime = 2;
        played.strPLAYER_NAME = "Ann";
        played.bSoundMuted = true;
        // Assignment brings over the values but not the listening state: played never called Init,
        // yet d stays subscribed.
        d = played;
        EXPECT_TRUE(d.IsListening());
        d.Init();
        EXPECT_EQ(d.strPLAYER_NAME, "Ann");
        // The empty country came with the assignment, replacing "vietnam", and Init does not fill
        // it in for a played record.
        EXPECT_FALSE(d.strPlayerCountry.has_value());
        EXPECT_TRUE(d.bSoundMuted);
        EXPECT_EQ(TheEventManager::OnCollectionItem.Count(), items_before + 1);
    }
    // A record that is gone no longer listens.
    EXPECT_EQ(TheEventManager::OnCollectionItem.Count(), items_before);
    EXPECT_EQ(TheEventManager::OnGameEvent.Count(), games_before);
}

TEST(ThePlayerData, NestedRecordsKeepTheirLists) {
    ThePlayerData d;

    auto& puzzles = d.thisTheStatusOfPuzzles;
    EXPECT_FALSE(puzzles.GetUnlocked("clock"));
    puzzles.SetUnlock("clock", true);
    puzzles.SetUnlock("clock", true);
    puzzles.SetUnlock("safe", true);
    EXPECT_EQ(puzzles.ListUnlockedPuzzleID, (Strings{"clock", "safe"}));
    puzzles.SetUnlock("clock", false);
    // Locking an id that was never unlocked changes nothing and adds no entry.
    puzzles.SetUnlock("never", false);
    EXPECT_EQ(puzzles.ListUnlockedPuzzleID, (Strings{"safe"}));

    auto& positions = d.thisRoomChacterPos;
    EXPECT_FALSE(positions.GetCharacterPos(2).has_value());
    positions.SetCharacterPos(2, {1.0f, 2.0f});
    positions.SetCharacterPos(5, {3.0f, 4.0f});
    // A second position for room 2 replaces the first, so three calls leave two entries.
    positions.SetCharacterPos(2, {-1.0f, 0.5f});
    // A wrong size ends the test here, before the optionals below are dereferenced.
    ASSERT_EQ(positions.LIST_POS.size(), 2u);
    EXPECT_EQ(positions.GetCharacterPos(2)->vCharacterPos, engine::Vec2(-1.0f, 0.5f));
    EXPECT_EQ(positions.GetCharacterPos(5)->vCharacterPos, engine::Vec2(3.0f, 4.0f));

    auto& hints = d.thisTheShowedHint;
    hints.AddToShowedList("h1");
    hints.AddToShowedList("h1");
    hints.AddToSkipList("h2");
    EXPECT_TRUE(hints.isShowed("h1"));
    // Showed and skipped hints are separate lists; being in one says nothing about the other.
    EXPECT_FALSE(hints.isSkip("h1"));
    EXPECT_EQ(hints.LIST_SHOWED_HINT, (Strings{"h1"}));
    hints.RemoveToShowedList("h1");
    hints.RemoveToSkipList("h2");
    hints.RemoveToSkipList("absent");
    EXPECT_TRUE(hints.LIST_SHOWED_HINT.empty() && hints.LIST_SKIP_HINT.empty());

    // Each room is listed once however often it is entered; every entry is still told.
    auto& rooms = d.thisUnlockedRoomManager;
    struct Listener {
        Strings entered;
        // Stores its own copy of the name, as a string_view does not own its characters.
        void On(std::string_view room) { entered.emplace_back(room); }
    } listener;
    // Kept in a variable so that Remove gets the same value as Add. The event is static and the
    // hook points at a local, so it must be removed before the test returns.
    const game::ThePlayerData::UnlockedRoomManager::RoomEntered hook{&listener, &Listener::On};
    game::ThePlayerData::UnlockedRoomManager::OnRoomEntered.Add(hook);
    EXPECT_FALSE(rooms.isUnlocked("Hall"));
    rooms.Add("Hall");
    rooms.Add("Yard");
    for (int i = 0; i < 1000; ++i) rooms.Add("Hall");
    game::ThePlayerData::UnlockedRoomManager::OnRoomEntered.Remove(hook);
    EXPECT_EQ(rooms.ListUnlockedRoom, (Strings{"Hall", "Yard"}));
    EXPECT_TRUE(rooms.isUnlocked("Hall"));
    // One first Hall, one Yard and 1000 repeats make 1002 calls, while the list holds two rooms.
    EXPECT_EQ(listener.entered.size(), 1002u);
}

// A record written while every entry was listed reads back with each room once.
TEST(ThePlayerData, ARecordWithRepeatedRoomsKeepsEachOnce) {
    game::ThePlayerData d;
    // Filled directly, because Add would refuse the repeats this test needs.
    d.thisUnlockedRoomManager.ListUnlockedRoom = {"Hall", "Yard", "Hall", "Hall", "Attic", "Yard"};
    const auto read = game::PlayerDataXml::Read(game::PlayerDataXml::Write(d));
    ASSERT_TRUE(read.has_value());
    // The first occurrence decides the place: Attic, fifth in the input, comes third.
    EXPECT_EQ(read->thisUnlockedRoomManager.ListUnlockedRoom, (Strings{"Hall", "Yard", "Attic"}));
}

}  // namespace
