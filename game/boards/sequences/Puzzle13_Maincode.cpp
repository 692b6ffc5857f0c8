/*
 * Handles lamps that must be lit in list order. The sprite doubles as the lamp's state: Press
 * takes only a button showing the off sprite, lights it and has Judge compare it with the next in
 * the list, and ResetAll turns the listed buttons back so that they take taps again.
 */
#include "game/boards/sequences/Puzzle13_Maincode.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
// Long enough to see which lamp was wrong.
constexpr float kWrongLampShown = 0.3f;
}  // namespace

void Puzzle13_Maincode::Press(engine::GameObject* _under) {
    engine::SpriteRenderer* button =
        _under != nullptr ? _under->getComponent<engine::SpriteRenderer>() : nullptr;
    // Without an off sprite no press is taken, as there is no telling which lamps are dark.
    if (button == nullptr || !sprButton_Off || button->sprite != sprButton_Off) return;
    scenery::PlayClip(auClickButton);
    const std::size_t at = NextPlace();
    // Lit before the verdict, so a wrong lamp shows too.
    button->sprite = sprButton_On;
    Judge(at < LIST_CORRECT_BUTTON.size() && LIST_CORRECT_BUTTON[at].get() == button,
          kWrongLampShown);
}

void Puzzle13_Maincode::ResetAll() {
    Password::ResetPuzzle();
    StartOver();
    for (const auto& button : LIST_CORRECT_BUTTON)
        if (button) button->sprite = sprButton_Off;
}

void Puzzle13_Maincode::Reflect(engine::TypeBuilder<Puzzle13_Maincode>& t) {
    t.field("sprButton_On", &Puzzle13_Maincode::sprButton_On)
        .field("sprButton_Off", &Puzzle13_Maincode::sprButton_Off)
        .field("LIST_CORRECT_BUTTON", &Puzzle13_Maincode::LIST_CORRECT_BUTTON)
        .field("auClickButton", &Puzzle13_Maincode::auClickButton)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
