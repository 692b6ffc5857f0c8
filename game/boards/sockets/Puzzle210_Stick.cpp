/*
 * Swaps a striker between two objects, one for each look, and lets a timer bring the normal look
 * back after a hit.
 */
#include "game/boards/sockets/Puzzle210_Stick.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {
constexpr float kHitTime = 0.5f;
}

void Puzzle210_Stick::IS_STICK(bool _hit) {
    if (engine::GameObject* normal = objStatus_Normal.get()) normal->setActive(!_hit);
    if (engine::GameObject* hit = objStatus_Hit.get()) hit->setActive(_hit);
    if (!_hit) return;
    // A new hit drops the return still pending from the last one, so the hit look runs its full
    // time again: struck at 0 and at 0.3 seconds, the stick goes back at 0.8, not at 0.5.
    CancelInvoke(&Puzzle210_Stick::BackToNormal);
    Invoke(&Puzzle210_Stick::BackToNormal, kHitTime);
}

bool Puzzle210_Stick::isHit() const {
    const engine::GameObject* hit = objStatus_Hit.get();
    return hit != nullptr && hit->activeSelf();
}

void Puzzle210_Stick::Reflect(engine::TypeBuilder<Puzzle210_Stick>& t) {
    t.field("objStatus_Normal", &Puzzle210_Stick::objStatus_Normal)
        .field("objStatus_Hit", &Puzzle210_Stick::objStatus_Hit)
        .note(HouseRule::inert("a striker of the chimes"));
}

}  // namespace game
