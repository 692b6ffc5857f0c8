/*
 * Decides on each touch whether the door takes a key, opens or lets the player through. Doors
 * marked as unlocked go straight to Walk, those with keys missing try the chosen item, and the
 * rest go to OpenOrWalk.
 */
#include "game/scenery/Door.hpp"

#include "engine/scene/reflect.hpp"
#include "game/exploration/Room.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

Room* Door::NextRoom() const {
    return goToRoom.get();
}

void Door::Start() {
    thisKeyManager.UpdateState();
    // The leaf follows the keys, so a door whose keys were used earlier starts open and its first
    // touch walks through.
    if (Closet* leaf = thisCloset.get()) leaf->Open(thisKeyManager.isComplete());
}

void Door::TouchMe() {
    if (isAllwayUnlock) {
        Walk();
        return;
    }
    if (!thisKeyManager.isComplete()) {
        thisKeyManager.AddCollectionData(TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE());
        // Leaves before the locked message and sound, which belong to touches after which a key is
        // still missing.
        if (thisKeyManager.isComplete()) return;
        scenery::ShowLocked();
        scenery::PlayClip(auLockDoor);
        return;
    }
    OpenOrWalk();
}

void Door::OpenOrWalk() {
    Closet* leaf = thisCloset.get();
    // A door without a leaf therefore needs isAllwayUnlock to be passable.
    if (leaf == nullptr) return;
    if (!leaf->isOpening()) {
        leaf->Open(true);
        scenery::PlayClip(auOpenDoor);
        return;
    }
    Walk();
}

void Door::Walk() {
    scenery::PlayClip(auWalking);
    scenery::LoadRoom(goToRoom.get());
}

void Door::Reflect(engine::TypeBuilder<Door>& t) {
    t.field("thisCloset", &Door::thisCloset)
        .field("goToRoom", &Door::goToRoom)
        .field("thisKeyManager", &Door::thisKeyManager)
        .field("isAllwayUnlock", &Door::isAllwayUnlock)
        .field("auLockDoor", &Door::auLockDoor)
        .field("auOpenDoor", &Door::auOpenDoor)
        .field("auWalking", &Door::auWalking);
}

}  // namespace game
