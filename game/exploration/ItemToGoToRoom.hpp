#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/core/Tappable.hpp"
#include "game/exploration/Passage.hpp"

namespace game {

class Room;

// Takes the player to another room when tapped.
class ItemToGoToRoom : public engine::ComponentT<ItemToGoToRoom, Tappable>, public Passage {
  public:
    engine::Handle<Room> thisTargetRoom;

    // Null when no target is set, so callers must check.
    Room* NextRoom() const override { return thisTargetRoom.get(); }

    void HandleTap() override;

    static void Reflect(engine::TypeBuilder<ItemToGoToRoom>& t);
};

}  // namespace game
