/*
 * OnTap is final, so HandleTap runs only after this check.
 */
#include "game/core/Tappable.hpp"

#include "engine/ui/ui_raycast.hpp"

namespace game {

void Tappable::OnTap() {
    if (engine::IsTapOverUI(world())) return;
    HandleTap();
}

}  // namespace game
