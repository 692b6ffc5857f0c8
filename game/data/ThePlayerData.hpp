#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/platform/safe_value.hpp"
#include "game/core/TheEventManager.hpp"

namespace game {

struct CollectionItemData;

// The player's whole progress, written as one XML document (PlayerDataXml). The data manager
// owns the live record; other parts change its fields directly and ask the manager to save.
// Reached as TheDataManager::ThePlayerData.
class ThePlayerData {
  public:
    class TheStatusOfPuzzles {
      public:
        std::vector<std::string> ListUnlockedPuzzleID;

        bool GetUnlocked(std::string_view _puzzleID) const;
        // Adds or removes the id, then asks for a save either way.
        void SetUnlock(std::string_view _puzzleID, bool _unlock);

        bool operator==(const TheStatusOfPuzzles&) const = default;
    };

    class TheRoomCharacterPos {
      public:
        struct CharacterPos {
            int iRoomIndex = 0;
            engine::Vec2 vCharacterPos;

            bool operator==(const CharacterPos&) const = default;
        };

        std::vector<CharacterPos> LIST_POS;

        // The first entry of the room, if there is one.
        std::optional<CharacterPos> GetCharacterPos(int _roomIndex) const;
        // Overwrites the room's entry or appends one. Does not save.
        void SetCharacterPos(int _roomIndex, engine::Vec2 _pos);

        bool operator==(const TheRoomCharacterPos&) const = default;
    };

    // None of these save: the hint record's own setters do.
    class TheShowedHint {
      public:
        std::vector<std::string> LIST_SHOWED_HINT;
        std::vector<std::string> LIST_SKIP_HINT;

        bool isShowed(std::string_view _hintID) const;
        bool isSkip(std::string_view _hintID) const;
        void AddToShowedList(std::string_view _hintID);
        void AddToSkipList(std::string_view _hintID);
        void RemoveToShowedList(std::string_view _hintID);
        void RemoveToSkipList(std::string_view _hintID);

        bool operator==(const TheShowedHint&) const = default;
    };

    class StringData {
      public:
        std::array<std::string, 5> ListPuzzle24GemID{};

        bool operator==(const StringData&) const = default;
    };

    class UnlockedRoomManager {
      public:
        using RoomEntered = Delegate<void(std::string_view)>;

        // Names of the scene objects of the rooms entered, each once, in the order first
        // entered. (One entry per entry made the record grow without end over long play.)
        std::vector<std::string> ListUnlockedRoom;

        // Every entry into a room, also into one entered before, with the room's object name:
        // the room-unlock analytics event is reported from here.
        static constinit inline EventChannel<RoomEntered> OnRoomEntered{"OnRoomEntered"};

        // Lists the room's object name unless it is listed already, then posts OnRoomEntered.
        // Does not save.
        void Add(std::string_view _roomObjectName);
        // Keeps the first entry of each room (records written before each was kept once).
        void RemoveRepeats();
        bool isUnlocked(std::string_view _roomObjectName) const;

        bool operator==(const UnlockedRoomManager&) const = default;
    };

    // Fields in the order of the stored document.
    int iPlayingTime = 0;
    bool isAutoSave = true;
    bool bSoundMuted = false;
    bool bMusicMuted = false;
    bool isVibration = false;
    bool isStatingGameGift = false;
    std::string strPLAYER_NAME = "Player";
    std::optional<std::string> strPlayerCountry;
    // The gold balance, disguised in memory.
    engine::SafeInt iGem = 6;
    int iCurrentRoom = 0;
    int iPlayerScore = 0;
    bool isCompletedGame = false;
    int iCurrentLevel = 0;
    std::vector<std::string> ListPlayerCollectionItem;
    std::vector<std::string> ListPlayerUsedItem;
    TheStatusOfPuzzles thisTheStatusOfPuzzles;
    TheRoomCharacterPos thisRoomChacterPos;
    TheShowedHint thisTheShowedHint;
    StringData thisStringData;
    UnlockedRoomManager thisUnlockedRoomManager;

    ThePlayerData() = default;
    ThePlayerData(const ThePlayerData&) = default;
    ThePlayerData& operator=(const ThePlayerData&) = default;

    bool IS_FIRSTTME() const { return iPlayingTime == 0; }

    // Starts listening on the event hub (once, however often it is called) and gives a player
    // who has never played the first-start values.
    void Init();
    // Stops listening; also done on destruction.
    void StopListening();
    bool IsListening() const { return !subscriptions.Empty(); }

    void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS _action,
                                CollectionItemData* _item);
    void HandleOnGameEvent(TheEventManager::GAME_EVENTS _event);

    // Compares the stored fields only.
    bool operator==(const ThePlayerData& other) const = default;

  private:
    // Copies start silent; a record that is assigned new values keeps listening.
    Subscriptions subscriptions;
};

}  // namespace game
