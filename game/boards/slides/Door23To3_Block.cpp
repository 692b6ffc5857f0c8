/*
 * Reads and writes a weight's place through thisTran, which Awake fills. Before that, or with the
 * handle empty, reading gives a default vector and writing does nothing.
 */
#include "game/boards/slides/Door23To3_Block.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/slides/Door23To3_Group.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

engine::Vec2 Door23To3_Block::vPOS() const {
    const engine::Transform* tran = thisTran.get();
    return tran != nullptr ? tran->position().xy() : engine::Vec2{};
}

// The depth is set to 0 whatever it was before.
void Door23To3_Block::vPOS(engine::Vec2 _pos) {
    if (engine::Transform* tran = thisTran.get()) tran->setPosition({_pos.x, _pos.y, 0.0f});
}

void Door23To3_Block::Reflect(engine::TypeBuilder<Door23To3_Block>& t) {
    t.field("iValue", &Door23To3_Block::iValue)
        .field("thisTran", &Door23To3_Block::thisTran)
        .field("thisGroup", &Door23To3_Block::thisGroup)
        .note(HouseRule::inert("a weight of a weighing board"));
}

}  // namespace game
