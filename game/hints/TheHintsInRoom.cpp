#include "game/hints/TheHintsInRoom.hpp"

#include "engine/scene/reflect.hpp"

namespace game {

void TheHintsInRoom::Reflect(engine::TypeBuilder<TheHintsInRoom>& t) {
    t.field("ListHintsData", &TheHintsInRoom::ListHintsData);
}

}  // namespace game
