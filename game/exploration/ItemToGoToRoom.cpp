/*
 * Answers a tap by asking the room manager to load the target room, and does nothing when the
 * target or the manager is missing.
 */
#include "game/exploration/ItemToGoToRoom.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/TheRoomManager.hpp"

namespace game {

void ItemToGoToRoom::HandleTap() {
    Room* target = thisTargetRoom.get();
    if (target == nullptr) return;
    if (TheRoomManager* rooms = TheRoomManager::GetInstance()) rooms->Load(target);
}

void ItemToGoToRoom::Reflect(engine::TypeBuilder<ItemToGoToRoom>& t) {
    t.field("thisTargetRoom", &ItemToGoToRoom::thisTargetRoom)
        .note(HouseRule::thing().go("thisTargetRoom"));
}

}  // namespace game
