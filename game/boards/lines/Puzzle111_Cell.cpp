/*
 * Keeps a cell's used flag and its light in step, and ties its grid point to its transform. Lines
 * set the flag as they take and free cells.
 */
#include "game/boards/lines/Puzzle111_Cell.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle111_Cell::IS_USED(bool _value) {
    // Stored even when the light is not known yet; Start applies it later.
    isUsed = _value;
    if (engine::GameObject* light = objLight.get()) light->setActive(_value);
}

void Puzzle111_Cell::Start() {
    thisTran = &transform();
    thisGamePoint.thisTran = thisTran;
    // A light assigned beforehand is kept.
    if (!objLight) objLight = gameObject().child(1);
    // A cell a line took before its first frame keeps its light.
    if (engine::GameObject* light = objLight.get()) light->setActive(isUsed);
}

void Puzzle111_Cell::Reflect(engine::TypeBuilder<Puzzle111_Cell>& t) {
    t.field("thisTran", &Puzzle111_Cell::thisTran)
        .field("objLight", &Puzzle111_Cell::objLight)
        .field("thisGamePoint", &Puzzle111_Cell::thisGamePoint)
        .field("iValue", &Puzzle111_Cell::iValue)
        .note(HouseRule::inert("a cell of the pair-connecting board"));
}

}  // namespace game
