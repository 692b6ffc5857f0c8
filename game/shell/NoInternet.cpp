/*
 * Swaps the panel's text and back button around a connection check. Each enabling starts it as
 * offline with the back button hidden; a press of the check button starts a routine that waits on
 * a probe, and its result picks the text and may bring the back button out.
 */
#include "game/shell/NoInternet.hpp"

#include "engine/core/game_object.hpp"
#include "game/audio/TheAudioManager.hpp"

namespace game {

void NoInternet::OnEnable() {
    SetText(kOffline);
    ShowBack(false);
}

void NoInternet::Start() {
    Popup::Start();
    Listen(buCheck);
}

void NoInternet::SetButton(const engine::Handle<engine::Button>& _bu) {
    if (_bu && _bu == buCheck) {
        Check();
        return;
    }
    Popup::SetButton(_bu);
}

void NoInternet::Check() {
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    StartRoutine(IeCheck());
}

engine::Routine NoInternet::IeCheck() {
    // Each run makes its own probe, so a second press waits on its own status and not on that of a
    // check still running.
    auto probe = std::make_shared<Internet>();
    SetText(kChecking);
    StartRoutine(Internet::IeChecking(probe, world()));
    // Named: g++ 12 frees a capturing awaiter that is a temporary of co_await twice.
    const engine::WaitWhile checking{
        [probe] { return probe->eSTATUS == Internet::STATUS::checking; }};
    co_await checking;
    if (probe->eSTATUS == Internet::STATUS::ready) {
        SetText(kRestored);
        ShowBack(true);
    } else {
        SetText(kOffline);
    }
}

void NoInternet::SetText(const char* _text) {
    if (engine::Text* text = txtContent.get()) text->text = _text;
}

void NoInternet::ShowBack(bool _show) {
    if (engine::Button* back = buBack.get()) back->gameObject().setActive(_show);
}

}  // namespace game
