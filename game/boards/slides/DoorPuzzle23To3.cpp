#include "game/boards/slides/DoorPuzzle23To3.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/puzzles/Tap.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

Door23To3_Group* DoorPuzzle23To3::NearestGroup(float _x) const {
    Door23To3_Group* nearest = nullptr;
    // Starting at the reach makes one comparison serve both tests. With pans at x 0 and 6, a drop
    // at 2 goes to the first (2 against 4); a drop at 17 is 11 from the nearer one and gets none.
    // A distance of exactly 10 is out of reach too.
    float best = kReach;
    for (const auto& handle : LIST_BLOCK_GROUP) {
        Door23To3_Group* group = handle.get();
        if (group == nullptr) continue;
        const float distance = std::abs(group->vPOS().x - _x);
        if (distance < best) {
            best = distance;
            nearest = group;
        }
    }
    return nearest;
}

void DoorPuzzle23To3::Update() {
    if (!IS_TAKING_INPUT()) return;
    const engine::Input& input = world().input();
    const engine::Camera* camera = thisRoomCamera.get();
    if (camera == nullptr) return;
    vInputPos = camera->screenToWorld(input.pointerPosition());
    if (input.pointerDown()) {
        vPressAt = vInputPos;
        engine::GameObject* hit = GetObjUnderPointer();
        thisCurrentBlock = hit != nullptr ? hit->getComponent<Door23To3_Block>() : nullptr;
        if (Door23To3_Block* block = thisCurrentBlock.get()) {
            vPickedAt = block->vPOS();
            scenery::PlayClip(auTouchOn);
        } else if (Door23To3_Block* chosen = thisChosenBlock.get()) {
            thisChosenBlock = engine::Handle<Door23To3_Block>();
            vPickedAt = chosen->vPOS();
            chosen->vPOS(vInputPos);
            Drop(*chosen);
            return;
        }
    }
    Door23To3_Block* block = thisCurrentBlock.get();
    if (block == nullptr) return;
    if (input.pointerHeld() && !input.pointerUp()) block->vPOS(vInputPos);
    if (input.pointerUp()) {
        if (IsTap(vPressAt, vInputPos)) {
            // A tap chooses the weight and leaves it where it lay.
            block->vPOS(vPickedAt);
            thisChosenBlock = block;
            thisCurrentBlock = engine::Handle<Door23To3_Block>();
            scenery::PlayClip(auTouchOff);
            return;
        }
        thisChosenBlock = engine::Handle<Door23To3_Block>();
        block->vPOS(vInputPos);
        Drop(*block);
    }
}

void DoorPuzzle23To3::Drop(Door23To3_Block& _block) {
    thisCurrentBlock = engine::Handle<Door23To3_Block>();
    scenery::PlayClip(auTouchOff);
    Door23To3_Group* target = NearestGroup(_block.vPOS().x);
    if (target == nullptr) {
        // Beyond every pan: it goes back where it was picked up.
        _block.vPOS(vPickedAt);
        // AddBlock has not run, so the block still belongs to the pan it came from.
        return;
    }
    target->AddBlock(_block);
    // The pan that lost the block has to rise as well as the new one sink.
    for (const auto& group : LIST_BLOCK_GROUP)
        if (Door23To3_Group* g = group.get()) g->Rearrange();
    CheckFinish();
}

void DoorPuzzle23To3::CheckFinish() {
    // Compares weights, not heights, so the door can unlock while the pans are still gliding.
    for (const auto& group : LIST_BLOCK_GROUP)
        if (const Door23To3_Group* g = group.get(); g != nullptr && !g->isCorrect()) return;
    UNLOCKED(true);
}

void DoorPuzzle23To3::Reflect(engine::TypeBuilder<DoorPuzzle23To3>& t) {
    t.field("LIST_BLOCK_GROUP", &DoorPuzzle23To3::LIST_BLOCK_GROUP)
        .field("thisCurrentBlock", &DoorPuzzle23To3::thisCurrentBlock)
        .field("vInputPos", &DoorPuzzle23To3::vInputPos)
        .field("auTouchOn", &DoorPuzzle23To3::auTouchOn)
        .field("auTouchOff", &DoorPuzzle23To3::auTouchOff)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
