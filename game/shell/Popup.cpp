/*
 * Gives popup panels their shared closing, showing and button wiring. A click on the back button
 * runs the base handler, which asks the UI manager to hide this kind of popup; buttons passed to
 * Listen go through the virtual SetButton instead, so a subclass sees them first.
 */
#include "game/shell/Popup.hpp"

#include "engine/core/game_object.hpp"
#include "game/audio/TheAudioManager.hpp"

namespace game {

void Popup::Start() {
    if (engine::Button* back = buBack.get()) {
        // The base's own handling: subclasses that take over SetButton still close by it.
        back->onClick.addListener([self = handleOf<Popup>()] {
            if (Popup* p = self.get()) p->Popup::SetButton(p->buBack);
        });
    }
}

void Popup::SetButton(const engine::Handle<engine::Button>& _bu) {
    if (!_bu || _bu != buBack) return;
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->HidePopup(ePopup, 0.0f);
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_back);
}

void Popup::Active(bool _active) {
    gameObject().setActive(_active);
    // Only showing plays a sound here; the closing sound belongs to the back button's handler.
    if (_active && auShow) {
        if (TheAudioManager* audio = TheAudioManager::GetInstance())
            audio->SOUND.PlayOneShot(auShow, 1.0f);
    }
}

void Popup::Listen(const engine::Handle<engine::Button>& _bu) {
    engine::Button* button = _bu.get();
    if (button == nullptr) return;
    // The capture copies the handle, because _bu is a reference and the listener outlives this
    // call.
    button->onClick.addListener([self = handleOf<Popup>(), _bu] {
        if (Popup* p = self.get()) p->SetButton(_bu);
    });
}

engine::Text* Popup::LabelOf(const engine::Handle<engine::Button>& _bu) {
    const engine::Button* button = _bu.get();
    return button != nullptr ? button->gameObject().getComponentInChildren<engine::Text>(true)
                             : nullptr;
}

}  // namespace game
