#pragma once

#include "game/core/Delegate.hpp"
#include "game/core/EventChannel.hpp"

namespace game {

class Room;
class Password;
struct CollectionItemData;
class ItemPartManager;
// Stands for Item::ItemCameraControl: a nested class cannot be forward-declared, so the item
// code defines ItemCameraControl in namespace game and aliases it inside Item.
class ItemCameraControl;

// The static hub through which the game's parts talk. Posts are synchronous: every handler
// has returned when a post returns, so the pointers passed along are never kept.
class TheEventManager {
  public:
    TheEventManager() = delete;

    // The numbers are fixed: scenes and saved data refer to them.
    enum class GAME_EVENTS : int {
        show_popup = 0,
        hide_popup = 1,
        start_saving_data = 2,
        stop_saving_data = 3,
        start_scene = 4,
        reset_game = 5,
        player_gem = 6,
        show_mainbook = 7,
        hide_mainbook = 8,
        opened_ads = 9,
        closed_ads = 10,
        // The player's progress could not be saved (posted once a run, at the first failure).
        save_failed = 11,
    };
    enum class ROOM_EVENTS : int { loaded = 0, exited = 1 };
    enum class PASSWORD_EVENTS : int { unlocked = 0 };
    enum class COLLECTION_ITEM_EVENTS : int { collect_new_item = 0, use_item = 1 };
    enum class ITEM_CAMERA_EVENT : int { zoom_in = 0, zoom_out = 1 };

    using GameEvent = Delegate<void(GAME_EVENTS)>;
    using RoomEvent = Delegate<void(ROOM_EVENTS, Room*)>;
    using PasswordEvent = Delegate<void(PASSWORD_EVENTS, Password*)>;
    using CollectionItemEvent = Delegate<void(COLLECTION_ITEM_EVENTS, CollectionItemData*)>;
    using ItemPartManagerEvent = Delegate<void(ItemPartManager*)>;
    using ItemEvent = Delegate<void(ItemCameraControl*, ITEM_CAMERA_EVENT)>;

    // Constant-initialised, so they exist before any other static and outlive them all.
    static constinit inline EventChannel<GameEvent> OnGameEvent{"OnGameEvent"};
    static constinit inline EventChannel<RoomEvent> OnRoomEvent{"OnRoomEvent"};
    static constinit inline EventChannel<PasswordEvent> OnPasswordEvent{"OnPasswordEvent"};
    static constinit inline EventChannel<CollectionItemEvent> OnCollectionItem{"OnCollectionItem"};
    static constinit inline EventChannel<ItemPartManagerEvent> OnItemPartManager{
        "OnItemPartManager"};
    static constinit inline EventChannel<ItemEvent> OnItemCameraEvent{"OnItemCameraEvent"};

    static void PostGameEvent(GAME_EVENTS _event) { OnGameEvent.Post(_event); }
    static void PostRoomEvent(ROOM_EVENTS _roomEvent, Room* _room) {
        OnRoomEvent.Post(_roomEvent, _room);
    }
    static void PostOnPasswordEvent(PASSWORD_EVENTS _action, Password* _pass) {
        OnPasswordEvent.Post(_action, _pass);
    }
    static void PostCollectionItemEvent(COLLECTION_ITEM_EVENTS _action, CollectionItemData* _item) {
        OnCollectionItem.Post(_action, _item);
    }
    static void PostItemPartManagerEvent(ItemPartManager* _itemPartManager) {
        OnItemPartManager.Post(_itemPartManager);
    }
    static void PostItemEvent(ItemCameraControl* _itemCamera, ITEM_CAMERA_EVENT _action) {
        OnItemCameraEvent.Post(_itemCamera, _action);
    }
};

}  // namespace game
