/*
 * Turns a bound call into a click sound and a request for the popup kind in ePopup.
 */
#include "game/shell/PopupOpener.hpp"

#include "game/audio/TheAudioManager.hpp"

namespace game {

void PopupOpener::Show() {
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(ePopup);
}

}  // namespace game
