/*
 * Numbers the rooms, picks the one to start in and switches between them. Start and Load both lead
 * to the routine IeLoad, which may wait for a fade, then activates the new room, hides the rest
 * and records the visit. isLoading guards the routine, so each way out after it is set must clear
 * it.
 */
#include "game/exploration/TheRoomManager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/Mainbook.hpp"
#include "game/exploration/RoomPictures.hpp"
#include "game/shell/BlackFadeIn.hpp"

namespace game {

void TheRoomManager::Awake() {
    MySingleton::Awake();
    if (isDestroyed()) return;
    for (std::size_t i = 0; i < ListAllRoom.size(); ++i) {
        // An empty entry keeps its slot, so iIndex matches the list position that GetRoom expects.
        if (Room* room = ListAllRoom[i].get()) room->iIndex = static_cast<int>(i);
    }
}

void TheRoomManager::Start() {
    TheDataManager::DebugLog("starttt");
    const TheDataManager* data = TheDataManager::GetInstance();
    Room* first = nullptr;
    if (data != nullptr && data->eMODE() == TheDataManager::MODE::debug) {
        first = thisStartingRoom.get();
    } else if (!ListAllRoom.empty()) {
        const int stored = data != nullptr ? data->PLAYER_DATA.iCurrentRoom : 0;
        const int count = static_cast<int>(ListAllRoom.size());
        // A record from another build of the house could name a room that is not there.
        if (stored < 0 || stored >= count) {
            spdlog::warn("stored room {} is not one of the {} rooms: starting in the first", stored,
                         count);
        }
        // The range is checked here because GetRoom clamps: with 12 rooms a stored 12 starts room
        // 0, where GetRoom(12) would give room 11.
        first = GetRoom(stored >= 0 && stored < count ? stored : 0);
    }
    if (first != nullptr) Load(first);
}

void TheRoomManager::Load(Room* _room) {
    if (_room == nullptr) return;
    StartRoutine(IeLoad(engine::Handle<Room>(_room)));
}

engine::Routine TheRoomManager::IeLoad(engine::Handle<Room> _room) {
    if (isLoading || !_room) co_return;
    _previousRoom = _currentRoom;
    isLoading = true;

    // Its pictures and those of the rooms behind its doors decode while the screen fades.
    if (world().drawsFrames()) listPictures.Neighbours(*_room);

    const Room* previous = _previousRoom.get();
    if (_room->isRequireFaceEff && previous != nullptr && previous->isRequireFaceEff) {
        if (BlackFadeIn* fade = BlackFadeIn::GetInstance()) {
            fade->FadeIn();
            // The fade is looked up anew at each check. If it is gone the wait ends, since
            // otherwise isLoading would stay set and later loads would be dropped.
            co_await engine::WaitUntil{[] {
                const BlackFadeIn* f = BlackFadeIn::GetInstance();
                return f == nullptr || f->isDone();
            }};
            if (BlackFadeIn* again = BlackFadeIn::GetInstance()) again->FadeOut();
        }
    }
    // Resolved again after the wait, during which the room may have been destroyed. No further
    // wait follows, so the switch below runs in one go.
    Room* room = _room.get();
    if (room == nullptr) {
        // Gone while the screen faded (the scene is being left).
        isLoading = false;
        co_return;
    }

    // Set before activation, so that listeners of the loaded event already find the new room in
    // CURRENT_ROOM.
    _currentRoom = room;
    // Activated directly because UpdateRoomStatus reaches only listed rooms.
    room->IS_ACTIVE(true);
    // Hiding the other rooms stores their characters' positions, so this comes before Save.
    UpdateRoomStatus(room);

    if (TheDataManager* data = TheDataManager::GetInstance()) {
        data->PLAYER_DATA.thisUnlockedRoomManager.Add(room->gameObject().name());
        // A puzzle view is noted as unlocked but not as the current room, so the record keeps
        // naming the last ordinary room to start in.
        if (dynamic_cast<PuzzleRoom*>(room) == nullptr) {
            data->PLAYER_DATA.iCurrentRoom = room->iIndex;
            data->Save();
        }
    }
    if (Mainbook::Instance) Mainbook::IS_ACTIVE(false);
    isLoading = false;
}

void TheRoomManager::UpdateRoomStatus(Room* _activeRoom) {
    // A copy: rooms posting `loaded` may lead to changes of the list.
    const std::vector<engine::Handle<Room>> rooms = ListAllRoom;
    for (const engine::Handle<Room>& entry : rooms) {
        if (Room* room = entry.get()) room->IS_ACTIVE(room == _activeRoom);
    }
}

Room* TheRoomManager::GetRoom(int _index) const {
    if (ListAllRoom.empty()) return nullptr;
    const int last = static_cast<int>(ListAllRoom.size()) - 1;
    // With 5 rooms, -3 gives entry 0 and 9 gives entry 4; the entry itself may still be empty and
    // yield null.
    return ListAllRoom[static_cast<std::size_t>(std::clamp(_index, 0, last))].get();
}

int TheRoomManager::AutoUpdateRoomToList() {
    ListAllRoom.clear();
    // iIndex is left alone here; Awake assigns it from the new order.
    for (engine::GameObject* child : gameObject().children()) {
        if (Room* room = child->getComponentInChildren<Room>(true)) ListAllRoom.emplace_back(room);
    }
    const int count = static_cast<int>(ListAllRoom.size());
    TheDataManager::DebugLog("Number of rooms: " + std::to_string(count));
    return count;
}

void TheRoomManager::Reflect(engine::TypeBuilder<TheRoomManager>& t) {
    t.field("ListAllRoom", &TheRoomManager::ListAllRoom)
        .field("thisStartingRoom", &TheRoomManager::thisStartingRoom)
        .field("_previousRoom", &TheRoomManager::_previousRoom)
        .field("_currentRoom", &TheRoomManager::_currentRoom)
        .field("isLoading", &TheRoomManager::isLoading)
        .note(HouseRule::house("ListAllRoom"));
}

}  // namespace game
