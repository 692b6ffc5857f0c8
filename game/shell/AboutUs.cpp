/*
 * Handles the popup's three link buttons itself and passes every other button, an empty handle
 * included, to Popup::SetButton. The click sounds before the store record is looked up, so a press
 * without a record is heard but opens nothing.
 */
#include "game/shell/AboutUs.hpp"

#include "game/audio/TheAudioManager.hpp"
#include "game/shell/InfoGameLinks.hpp"

namespace game {

void AboutUs::Start() {
    Popup::Start();
    Listen(buWeb);
    Listen(buEmail);
    Listen(buFacebook);
}

void AboutUs::SetButton(const engine::Handle<engine::Button>& _bu) {
    // Testing _bu first keeps an empty handle from matching a button field left unset.
    const bool own = _bu && (_bu == buWeb || _bu == buEmail || _bu == buFacebook);
    if (!own) {
        Popup::SetButton(_bu);
        return;
    }
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    const InfoGame* info = CurrentInfoGame();
    if (info == nullptr) return;
    if (_bu == buWeb)
        InfoGameLinks::OpenTrivokWeb(*info);
    else if (_bu == buEmail)
        InfoGameLinks::SentContactMail(*info, world().app());
    else
        InfoGameLinks::OpenFacebook(*info);
}

}  // namespace game
