#pragma once

namespace game {

class Room;

// Something a player goes through into another room (a doorway, a door): what lies behind it
// can be made ready before it is used.
class Passage {
  public:
    virtual ~Passage() = default;
    virtual Room* NextRoom() const = 0;
};

}  // namespace game
