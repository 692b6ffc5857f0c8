/*
 * Enters the number grid's types in the registry, each under its class name.
 */
#include "game/boards/numbers/RegisterNumberBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/numbers/Puzzle314_Maincode.hpp"

namespace game {

void RegisterNumberBoards(engine::TypeRegistry& r) {
    // A plain struct, not a component: its fields are described here, as it has no Reflect of its
    // own.
    r.record<Puzzle314_Maincode::NumberSprite>("Puzzle314_Maincode::NumberSprite", [](auto& t) {
        t.field("iNumber", &Puzzle314_Maincode::NumberSprite::iNumber)
            .field("sprNumber", &Puzzle314_Maincode::NumberSprite::sprNumber);
    });
    r.component<Puzzle314_Number>("Puzzle314_Number");
    r.component<Puzzle314_NumberGroup>("Puzzle314_NumberGroup");
    r.component<Puzzle314_NumberUI>("Puzzle314_NumberUI");
    // Password is named as the base this puzzle derives from.
    r.component<Puzzle314_Maincode, Password>("Puzzle314_Maincode");
}

}  // namespace game
