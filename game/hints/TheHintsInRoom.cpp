/*
 * Exposes the room's hint list under the name ListHintsData, with an inert house rule attached as
 * its note.
 */
#include "game/hints/TheHintsInRoom.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void TheHintsInRoom::Reflect(engine::TypeBuilder<TheHintsInRoom>& t) {
    t.field("ListHintsData", &TheHintsInRoom::ListHintsData)
        .note(HouseRule::inert("the hints of a room"));
}

}  // namespace game
