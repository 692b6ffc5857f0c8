/*
 * Passes a tap on to HandleTap unless it landed on UI.
 */
#include "game/exploration/Tappable.hpp"

#include "game/exploration/RaycastClicker.hpp"

namespace game {

void Tappable::OnTap() {
    if (RaycastUIRemover::isTapOverUI(world())) return;
    HandleTap();
}

}  // namespace game
