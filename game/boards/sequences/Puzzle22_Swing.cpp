/*
 * Moves the first child of a swing between two marked places. IS_CHOOSING stores the state and
 * sets the glide's target, and Update carries the glide on by the frame time. Start has to bind
 * the child to thisMovingObj before a glide can move it.
 */
#include "game/boards/sequences/Puzzle22_Swing.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle22_Swing::IS_CHOOSING(bool _value) {
    _choosing = _value;
    // True leads to tranPos2, false to tranPos1. With that handle empty the state still changes,
    // but no glide begins.
    const engine::Transform* to = (_value ? tranPos2 : tranPos1).get();
    if (to != nullptr) thisMovingObj.MoveTo(to->position().xy());
}

void Puzzle22_Swing::Start() {
    const auto& children = gameObject().children();
    if (!children.empty()) thisTran = &children.front()->transform();
    thisMovingObj.Init(thisTran.get());
}

void Puzzle22_Swing::Update() {
    thisMovingObj.Advance(world().time().deltaTime());
}

void Puzzle22_Swing::Reflect(engine::TypeBuilder<Puzzle22_Swing>& t) {
    t.field("thisMovingObj", &Puzzle22_Swing::thisMovingObj)
        .field("tranPos1", &Puzzle22_Swing::tranPos1)
        .field("tranPos2", &Puzzle22_Swing::tranPos2)
        .note(HouseRule::inert("a swing of the mobile puzzle"));
}

}  // namespace game
