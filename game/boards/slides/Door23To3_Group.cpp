/*
 * Keeps the list of weights on a pan and turns their sum into the pan's height. AddBlock and
 * RemoveBlock change the list and each block's thisGroup together, but move no pan. The caller
 * runs Rearrange afterwards to lay out the blocks and start the glide, which Update then advances.
 */
#include "game/boards/slides/Door23To3_Group.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Door23To3_Group::Awake() {
    thisTran = &transform();
    // The unloaded height, from which Rearrange measures the sinking; it has to be read before the
    // pan first moves.
    vStartingPos = transform().position().xy();
    thisMoveObj.Init(&transform());
}

void Door23To3_Group::Update() {
    thisMoveObj.Advance(world().time().deltaTime());
}

engine::Vec2 Door23To3_Group::vPOS() const {
    const engine::Transform* tran = thisTran.get();
    return tran != nullptr ? tran->position().xy() : engine::Vec2{};
}

void Door23To3_Group::vPOS(engine::Vec2 _pos) {
    if (engine::Transform* tran = thisTran.get()) tran->setPosition({_pos.x, _pos.y, 0.0f});
}

int Door23To3_Group::iTotalValue() const {
    int total = 0;
    for (const auto& block : LIST_BLOCK)
        if (const Door23To3_Block* b = block.get()) total += b->iVALUE();
    return total;
}

void Door23To3_Group::AddBlock(Door23To3_Block& _block) {
    // Also runs when the block already lies on this pan, so it is not listed twice; it moves to
    // the end of the list instead.
    if (Door23To3_Group* previous = _block.thisGroup.get()) previous->RemoveBlock(_block);
    LIST_BLOCK.emplace_back(&_block);
    _block.thisGroup = this;
    _block.transform().setParent(&transform(), true);
}

void Door23To3_Group::RemoveBlock(Door23To3_Block& _block) {
    // Handles that have become empty are swept out in the same pass.
    std::erase_if(LIST_BLOCK, [&](const auto& b) { return b.get() == &_block || !b; });
    if (_block.thisGroup.get() == this) _block.thisGroup = engine::Handle<Door23To3_Group>();
}

void Door23To3_Group::Rearrange() {
    if (LIST_BLOCK.empty()) {
        thisMoveObj.MoveTo(vStartingPos);
        return;
    }
    // Blocks beyond the last marked place stay where they are, yet their weight still counts
    // below.
    for (std::size_t i = 0; i < LIST_BLOCK.size() && i < LIST_BLOCK_POS.size(); ++i) {
        Door23To3_Block* block = LIST_BLOCK[i].get();
        const engine::Transform* place = LIST_BLOCK_POS[i].get();
        if (block != nullptr && place != nullptr) block->vPOS(place->position().xy());
    }
    // Measured from the starting height, not the present one, so repeated calls do not add up.
    // Weights 2 and 3 give 5 * 0.2 = 1.0 below the start.
    thisMoveObj.MoveTo(
        {vPOS().x, vStartingPos.y - kSinkPerWeight * static_cast<float>(iTotalValue())});
}

void Door23To3_Group::Reflect(engine::TypeBuilder<Door23To3_Group>& t) {
    t.field("thisTran", &Door23To3_Group::thisTran)
        .field("vStartingPos", &Door23To3_Group::vStartingPos)
        .field("LIST_BLOCK", &Door23To3_Group::LIST_BLOCK)
        .field("LIST_BLOCK_POS", &Door23To3_Group::LIST_BLOCK_POS)
        .field("thisMoveObj", &Door23To3_Group::thisMoveObj)
        .field("iTARGET_VALUE", &Door23To3_Group::iTARGET_VALUE)
        .note(HouseRule::inert("a pan of a weighing board"));
}

}  // namespace game
