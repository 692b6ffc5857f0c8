/*
 * Ties a gem to its tower and to the mover that slides it. The tower sets the mover's target when
 * it takes the gem, and Update advances the mover by the frame's time. Being on top is asked of
 * the tower, not stored here.
 */
#include "game/boards/tower/Puzzle37_Gem.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/tower/Puzzle37_Tower.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

// A gem without a tower never counts as being on top.
bool Puzzle37_Gem::isAboveGem() const {
    const Puzzle37_Tower* tower = thisTower.get();
    return tower != nullptr && tower->isLastGem(this);
}

void Puzzle37_Gem::Start() {
    thisTran = &transform();
    thisMovingObj.Init(&transform());
}

void Puzzle37_Gem::Update() {
    thisMovingObj.Advance(world().time().deltaTime());
}

void Puzzle37_Gem::Reflect(engine::TypeBuilder<Puzzle37_Gem>& t) {
    t.field("thisMovingObj", &Puzzle37_Gem::thisMovingObj)
        .field("thisTower", &Puzzle37_Gem::thisTower)
        .field("iValue", &Puzzle37_Gem::iValue)
        .note(HouseRule::inert("a gem of a gem tower"));
}

}  // namespace game
