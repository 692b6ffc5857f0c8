/*
 * Handles the two pulls of an ordered puzzle. Press compares the pull with the solution's entry at
 * the next place, lights that place's lamp if it is right and passes the verdict to Judge. A
 * throw-back runs ResetPuzzle, which clears the progress and the lamps together.
 */
#include "game/boards/sequences/Puzzle11Maincode.hpp"

#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle11Maincode::Press(engine::GameObject* _under) {
    const bool upper = _under != nullptr && _under == objButtonAbove.get();
    const bool lower = _under != nullptr && _under == objButtonBellow.get();
    if (!upper && !lower) {
        CheckFinish();
        return;
    }
    const std::size_t at = NextPlace();
    // True stands for the upper pull: if the entry is false, the lower pull is right and the upper
    // wrong. A place past the end counts as wrong.
    const bool right = at < LIST_CORRECT_BU.size() && LIST_CORRECT_BU[at] == upper;
    if (right) {
        if (at < LIST_LIGHT.size() && LIST_LIGHT[at]) LIST_LIGHT[at]->setActive(true);
        TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    }
    Judge(right, 0.0f);
}

void Puzzle11Maincode::ResetPuzzle() {
    Password::ResetPuzzle();
    StartOver();
    for (const auto& lamp : LIST_LIGHT)
        if (lamp) lamp->setActive(false);
}

void Puzzle11Maincode::Reflect(engine::TypeBuilder<Puzzle11Maincode>& t) {
    t.field("objButtonAbove", &Puzzle11Maincode::objButtonAbove)
        .field("objButtonBellow", &Puzzle11Maincode::objButtonBellow)
        .field("LIST_CORRECT_BU", &Puzzle11Maincode::LIST_CORRECT_BU)
        .field("LIST_LIGHT", &Puzzle11Maincode::LIST_LIGHT)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
