#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/core/MySingleton.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/RoomPictures.hpp"

namespace game {

// Holds every room of the gameplay scene and moves the player between them, one load at a
// time, fading through black between rooms that ask for it.
class TheRoomManager : public MySingleton<TheRoomManager> {
  public:
    // The order fixes each room's iIndex, which the player record stores.
    std::vector<engine::Handle<Room>> ListAllRoom;
    // Loaded first in debug mode.
    engine::Handle<Room> thisStartingRoom;
    engine::Handle<Room> _previousRoom;
    engine::Handle<Room> _currentRoom;
    RoomPictures listPictures;
    // A load waits for its fade; other loads are dropped meanwhile.
    bool isLoading = false;

    void Awake() override;
    void Start() override;

    // Starts IeLoad(_room) on the manager.
    void Load(Room* _room);
    engine::Routine IeLoad(engine::Handle<Room> _room);

    Room* CURRENT_ROOM() const { return _currentRoom.get(); }
    void CURRENT_ROOM(Room* _room) { _currentRoom = _room; }
    Room* PREVIOUS_ROOM() const { return _previousRoom.get(); }
    void PREVIOUS_ROOM(Room* _room) { _previousRoom = _room; }

    // Every listed room inactive but _activeRoom, which is activated.
    void UpdateRoomStatus(Room* _activeRoom);
    // Clamped into the list; none for an empty list.
    Room* GetRoom(int _index) const;
    // Authoring: the list becomes the first room on or below each child of the manager's
    // object, in child order. Returns the count.
    int AutoUpdateRoomToList();

    static void Reflect(engine::TypeBuilder<TheRoomManager>& t);
};

}  // namespace game
