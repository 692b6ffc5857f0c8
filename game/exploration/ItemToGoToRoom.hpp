#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/core/Tappable.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class Room;

// Takes the player to another room when tapped.
class ItemToGoToRoom : public engine::ComponentT<ItemToGoToRoom, Tappable> {
  public:
    engine::Handle<Room> thisTargetRoom;

    void HandleTap() override;

    static void Reflect(engine::TypeBuilder<ItemToGoToRoom>& t);
};

}  // namespace game
