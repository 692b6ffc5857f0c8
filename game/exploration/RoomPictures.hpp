#pragma once

#include <vector>

#include "engine/core/handle.hpp"

namespace engine {
struct Sprite;
}

namespace game {

class Room;

// The large pictures of the rooms a player may see next (a room's backdrop takes longer than
// a frame to decode), decoded ahead on other threads. Only worth it where frames are drawn.
class RoomPictures {
  public:
    // The room is being entered: its pictures and those of the rooms its passages lead to,
    // ahead; what was decoded ahead for rooms no longer next door is let go.
    void Neighbours(const Room& _room);

  private:
    std::vector<engine::Handle<engine::Sprite>> listAhead;
};

}  // namespace game
