#pragma once

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/Passage.hpp"
#include "game/items/ThePartOfItemManager.hpp"
#include "game/scenery/Closet.hpp"

namespace game {

class Room;

// A way into another room. With keys, the touch that uses the last key only shows it in the
// lock; then a touch opens the leaf and the next walks through. Its state comes from the used
// keys at start, so a door never locks again.
class Door : public engine::ComponentT<Door, Item>, public Passage {
  public:
    engine::Handle<Closet> thisCloset;
    engine::Handle<Room> goToRoom;

    Room* NextRoom() const override;
    ThePartOfItemManager thisKeyManager;
    // No keys and no leaf: every touch walks through.
    bool isAllwayUnlock = false;
    engine::Handle<engine::AudioClip> auLockDoor;
    engine::Handle<engine::AudioClip> auOpenDoor;
    engine::Handle<engine::AudioClip> auWalking;

    void Start() override;
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<Door>& t);

  protected:
    // Opens a closed leaf, or walks through an open one; nothing without a leaf.
    void OpenOrWalk();
    void Walk();
};

}  // namespace game
