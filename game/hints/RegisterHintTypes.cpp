#include "game/hints/RegisterHintTypes.hpp"

#include "game/hints/TheHintManager.hpp"
#include "game/hints/TheHintsInRoom.hpp"

namespace game {

void RegisterHintTypes(engine::TypeRegistry& r) {
    r.component<TheHintsInRoom>("TheHintsInRoom");
    r.component<TheHintManager>("TheHintManager");
}

}  // namespace game
