#pragma once

#include <string>

#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/Item.hpp"

namespace game {

// Set dressing that answers a tap with a line of its own on the note board (and its touch
// sound): it tells the room's story and gives or opens nothing.
class PropLine : public engine::ComponentT<PropLine, Item> {
  public:
    std::string strLine;

    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<PropLine>& t);
};

}  // namespace game
