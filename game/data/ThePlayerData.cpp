/*
 * Changes the lists inside the player record and ties the record to the game's events. The id
 * lists are plain vectors treated as ordered sets: adding skips an id that is present and removing
 * ignores one that is not. Puzzle changes, item events and gold events ask the data manager for a
 * save, while room, position and hint changes leave that to their callers. Init has to run on a
 * loaded record before events reach it.
 */
#include "game/data/ThePlayerData.hpp"

#include <unordered_set>

#include <algorithm>

#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

namespace {

using Strings = std::vector<std::string>;

bool contains(const Strings& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void add_if_absent(Strings& list, std::string_view id) {
    if (!contains(list, id)) list.emplace_back(id);
}

// Erases the first match only, which is enough for lists filled through add_if_absent. A list
// holding a, b, a would become b, a.
void remove_if_present(Strings& list, std::string_view id) {
    const auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

// With no live manager the change simply stays in memory, so a record can be used on its own.
void AskForSave() {
    if (TheDataManager* manager = TheDataManager::GetInstance()) manager->Save();
}

}  // namespace

// --- TheStatusOfPuzzles ---

bool ThePlayerData::TheStatusOfPuzzles::GetUnlocked(std::string_view _puzzleID) const {
    return contains(ListUnlockedPuzzleID, _puzzleID);
}

void ThePlayerData::TheStatusOfPuzzles::SetUnlock(std::string_view _puzzleID, bool _unlock) {
    if (_unlock) {
        add_if_absent(ListUnlockedPuzzleID, _puzzleID);
    } else {
        remove_if_present(ListUnlockedPuzzleID, _puzzleID);
    }
    AskForSave();
}

// --- TheRoomCharacterPos ---

std::optional<ThePlayerData::TheRoomCharacterPos::CharacterPos>
ThePlayerData::TheRoomCharacterPos::GetCharacterPos(int _roomIndex) const {
    for (const CharacterPos& entry : LIST_POS) {
        // Returns a copy, so editing the result does not move the character; SetCharacterPos does.
        if (entry.iRoomIndex == _roomIndex) return entry;
    }
    return std::nullopt;
}

void ThePlayerData::TheRoomCharacterPos::SetCharacterPos(int _roomIndex, engine::Vec2 _pos) {
    for (CharacterPos& entry : LIST_POS) {
        if (entry.iRoomIndex == _roomIndex) {
            // Updates the first match, the same entry GetCharacterPos finds, so a value just set
            // is the one read back.
            entry.vCharacterPos = _pos;
            return;
        }
    }
    LIST_POS.push_back(CharacterPos{_roomIndex, _pos});
}

// --- TheShowedHint ---

bool ThePlayerData::TheShowedHint::isShowed(std::string_view _hintID) const {
    return contains(LIST_SHOWED_HINT, _hintID);
}
bool ThePlayerData::TheShowedHint::isSkip(std::string_view _hintID) const {
    return contains(LIST_SKIP_HINT, _hintID);
}
// The showed and skip lists are independent: a hint may be in both, and adding it to one does not
// take it off the other.
void ThePlayerData::TheShowedHint::AddToShowedList(std::string_view _hintID) {
    add_if_absent(LIST_SHOWED_HINT, _hintID);
}
void ThePlayerData::TheShowedHint::AddToSkipList(std::string_view _hintID) {
    add_if_absent(LIST_SKIP_HINT, _hintID);
}
void ThePlayerData::TheShowedHint::RemoveToShowedList(std::string_view _hintID) {
    remove_if_present(LIST_SHOWED_HINT, _hintID);
}
void ThePlayerData::TheShowedHint::RemoveToSkipList(std::string_view _hintID) {
    remove_if_present(LIST_SKIP_HINT, _hintID);
}

// --- UnlockedRoomManager ---

void ThePlayerData::UnlockedRoomManager::Add(std::string_view _roomObjectName) {
    if (!isUnlocked(_roomObjectName)) ListUnlockedRoom.emplace_back(_roomObjectName);
    // Posted after the list is updated, so a listener that calls isUnlocked for this room gets
    // true.
    OnRoomEntered.Post(_roomObjectName);
    // Reported on every entry, though the list keeps each room once.
    TheAnalyticsManager::LogRoomUnlock(_roomObjectName);
}

void ThePlayerData::UnlockedRoomManager::RemoveRepeats() {
    std::vector<std::string> once;
    // Holds views into the strings of ListUnlockedRoom, so that list must not change during the
    // loop. Views into once would break when it grows and moves its strings.
    std::unordered_set<std::string_view> seen;
    for (const std::string& room : ListUnlockedRoom)
        if (seen.insert(room).second) once.push_back(room);
    // Hall, attic, hall becomes hall, attic: the order of first entry survives.
    ListUnlockedRoom = std::move(once);
}

bool ThePlayerData::UnlockedRoomManager::isUnlocked(std::string_view _roomObjectName) const {
    return contains(ListUnlockedRoom, _roomObjectName);
}

// --- ThePlayerData ---

void ThePlayerData::Init() {
    TheDataManager::DebugLog("init player data");
    // Drops the subscriptions of an earlier call. Every load runs Init on the same record, and
    // without this one event would be handled twice after a reset.
    subscriptions.Clear();
    subscriptions.Add(TheEventManager::OnCollectionItem.Subscribe(
        {this, &ThePlayerData::HandleOnCollectionItem}));
    subscriptions.Add(
        TheEventManager::OnGameEvent.Subscribe({this, &ThePlayerData::HandleOnGameEvent}));

    // The mute switches are not touched: they are the player's from the first press, also
    // before the first entry into the house.
    if (iPlayingTime == 0) {
        // Applies on every load while the playing time is still 0, so a name stored before then is
        // replaced.
        strPLAYER_NAME = "PLAYER NAME";
        strPlayerCountry = "vietnam";
    }
}

void ThePlayerData::StopListening() {
    subscriptions.Clear();
}

void ThePlayerData::HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS _action,
                                           CollectionItemData* _item) {
    if (_item == nullptr) return;
    const std::string& id = _item->strId;
    switch (_action) {
        case TheEventManager::COLLECTION_ITEM_EVENTS::use_item:
            // Use and collect mirror each other: each takes the id out of one list and puts it in
            // the other, so an item is not held and used at once. Collecting a used item again
            // makes it available again.
            remove_if_present(ListPlayerCollectionItem, id);
            add_if_absent(ListPlayerUsedItem, id);
            AskForSave();
            break;
        case TheEventManager::COLLECTION_ITEM_EVENTS::collect_new_item:
            add_if_absent(ListPlayerCollectionItem, id);
            remove_if_present(ListPlayerUsedItem, id);
            AskForSave();
            break;
    }
}

void ThePlayerData::HandleOnGameEvent(TheEventManager::GAME_EVENTS _event) {
    // Code that changes the gold field directly gets it saved by posting this event.
    if (_event == TheEventManager::GAME_EVENTS::player_gem) AskForSave();
}

}  // namespace game
