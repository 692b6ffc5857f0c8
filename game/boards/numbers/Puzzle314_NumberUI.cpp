/*
 * Shows whether a palette digit is the chosen one, by its colour and by its first child.
 */
#include "game/boards/numbers/Puzzle314_NumberUI.hpp"

#include "engine/core/game_object.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle314_NumberUI::isChoose(bool _value) {
    // The grey keeps its alpha at 1, so a digit not chosen is darkened and does not turn
    // see-through.
    if (engine::SpriteRenderer* look = thisSpriteRenderer.get())
        look->color = _value ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    if (engine::GameObject* ring = gameObject().child(0)) ring->setActive(_value);
}

void Puzzle314_NumberUI::Reflect(engine::TypeBuilder<Puzzle314_NumberUI>& t) {
    t.field("iNumber", &Puzzle314_NumberUI::iNumber)
        .field("thisSpriteRenderer", &Puzzle314_NumberUI::thisSpriteRenderer)
        .note(HouseRule::inert("a digit of the number grid's palette"));
}

}  // namespace game
