#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class Room;

// Takes the player to another room when tapped, whatever lies over it on screen.
class ItemToGoToRoom : public engine::ComponentT<ItemToGoToRoom> {
  public:
    engine::Handle<Room> thisTargetRoom;

    void OnTap() override;

    static void Reflect(engine::TypeBuilder<ItemToGoToRoom>& t);
};

}  // namespace game
