/*
 * Keeps a symbol's lit state and shows it through the colour of its renderer.
 */
#include "game/boards/orders/Puzzle34_Symbol.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle34_Symbol::Start() {
    // The renderer must be found before the state is set, or the symbol would be dark in its flag
    // while still drawn as the scene left it.
    thisSymbol = getComponent<engine::SpriteRenderer>();
    IS_CHOOSED(false);
}

void Puzzle34_Symbol::IS_CHOOSED(bool _value) {
    isChoosed = _value;
    if (engine::SpriteRenderer* light = thisSymbol.get())
        light->color = _value ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 0);
}

void Puzzle34_Symbol::Reflect(engine::TypeBuilder<Puzzle34_Symbol>& t) {
    t.field("thisSymbol", &Puzzle34_Symbol::thisSymbol)
        .field("isChoosed", &Puzzle34_Symbol::isChoosed)
        .field("isConfigStatus", &Puzzle34_Symbol::isConfigStatus)
        .note(HouseRule::inert("a symbol to light"));
}

}  // namespace game
