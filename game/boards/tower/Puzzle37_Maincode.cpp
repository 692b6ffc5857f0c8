/*
 * Plays the gem tower from pointer input: a press lifts a top gem and a release over a tower tries
 * to drop it there. thisCurrentGem carries the choice from Press to Release and outlives a release
 * over anything else, so dragging and tapping twice both work. After a drop the final tower is
 * tested. A board already solved is stacked during SetUp instead.
 */
#include "game/boards/tower/Puzzle37_Maincode.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/tower/Puzzle37_Gem.hpp"
#include "game/boards/tower/Puzzle37_Tower.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

void Puzzle37_Maincode::ResetLight() {
    thisCurrentTower = {};
    thisCurrentGem = {};
    if (engine::GameObject* light = objLight.get()) light->setActive(false);
}

void Puzzle37_Maincode::SetUp() {
    ResetLight();
    if (UNLOCKED()) StackOnFinalTower();
}

void Puzzle37_Maincode::Update() {
    if (!IS_TAKING_INPUT()) return;
    const engine::Input& input = world().input();
    if (input.pointerDown()) {
        Press();
        return;
    }
    if (input.pointerUp()) Release();
}

void Puzzle37_Maincode::Press() {
    engine::GameObject* under = GetObjUnderPointer();
    if (under == nullptr) {
        ResetLight();
        return;
    }
    Puzzle37_Gem* gem = under->getComponent<Puzzle37_Gem>();
    // A tower (or any other piece) keeps the lifted gem, so tap-then-tap works.
    if (gem == nullptr) return;
    // Pressing a covered gem also lets go of the one lifted before.
    if (!gem->isAboveGem()) {
        ResetLight();
        return;
    }
    thisCurrentGem = gem;
    if (engine::GameObject* light = objLight.get()) {
        const engine::Vec2 at = gem->vPOS();
        light->transform().setPosition({at.x, at.y, 0.0f});
        light->setActive(true);
    }
    scenery::PlayClip(auTouchGem);
}

void Puzzle37_Maincode::Release() {
    engine::GameObject* under = GetObjUnderPointer();
    Puzzle37_Tower* tower = under != nullptr ? under->getComponent<Puzzle37_Tower>() : nullptr;
    if (tower == nullptr) return;
    thisCurrentTower = tower;
    Puzzle37_Gem* gem = thisCurrentGem.get();
    // Tested again because the lift and the drop can be many frames apart.
    if (gem == nullptr || !gem->isAboveGem()) return;
    scenery::PlayClip(auTouchTower);
    scenery::PlayClip(auMoveCard);
    tower->AddGem(gem);
    // The choice ends even if AddGem refused the gem, so the player has to lift it again.
    ResetLight();
    CheckFinish();
}

void Puzzle37_Maincode::CheckFinish() {
    // Counting is enough here, since AddGem refuses any gem that isn't smaller than the top one.
    if (const Puzzle37_Tower* final = thisFinalTower.get(); final != nullptr && final->isFull())
        UNLOCKED(true);
}

void Puzzle37_Maincode::StackOnFinalTower() {
    Puzzle37_Tower* final = thisFinalTower.get();
    if (final == nullptr) return;
    std::vector<Puzzle37_Gem*> gems;
    // The search covers the whole world, so gems outside this board's object are left out.
    for (Puzzle37_Gem* gem : world().findObjectsOfType<Puzzle37_Gem>())
        if (gem->gameObject().isChildOf(gameObject())) gems.push_back(gem);
    // AddGem needs falling values: 2, 3, 1 is sorted to 3, 2, 1, while unsorted the 3 would be
    // refused on top of the 2.
    std::sort(gems.begin(), gems.end(),
              [](const Puzzle37_Gem* a, const Puzzle37_Gem* b) { return a->iValue > b->iValue; });
    // Restacked from the bottom, largest first.
    final->LIST_GEM.clear();
    for (Puzzle37_Gem* gem : gems) {
        final->AddGem(gem);
        // Puts the gem at its target at once, with no slide.
        gem->vPOS(gem->thisMovingObj.vTarget);
    }
}

void Puzzle37_Maincode::Reflect(engine::TypeBuilder<Puzzle37_Maincode>& t) {
    t.field("thisFinalTower", &Puzzle37_Maincode::thisFinalTower)
        .field("objLight", &Puzzle37_Maincode::objLight)
        .field("auTouchGem", &Puzzle37_Maincode::auTouchGem)
        .field("auTouchTower", &Puzzle37_Maincode::auTouchTower)
        .field("auMoveCard", &Puzzle37_Maincode::auMoveCard)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
