/*
 * Passes each touch to the closet through Toggle, which derived cabinets reuse; without a closet a
 * touch does nothing.
 */
#include "game/scenery/CabinetWithNothing.hpp"

#include "engine/scene/reflect.hpp"

namespace game {

void CabinetWithNothing::Toggle() {
    if (Closet* closet = thisCloset.get()) closet->CloseOpen();
}

void CabinetWithNothing::TouchMe() {
    Toggle();
}

void CabinetWithNothing::Reflect(engine::TypeBuilder<CabinetWithNothing>& t) {
    t.field("thisCloset", &CabinetWithNothing::thisCloset);
}

}  // namespace game
