/*
 * Sells the solution of one puzzle. Awake installs a hook through which the gameplay screen hands
 * over its current puzzle, Init keeps it, and Skip charges for it and unlocks it.
 */
#include "game/hints/SkipPuzzle.hpp"

#include <string>

#include "game/data/TheDataManager.hpp"
#include "game/economy/GameConfig.hpp"
#include "game/economy/Gold.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/shell/Note.hpp"

namespace game {

void SkipPuzzle::Awake() {
    // A second popup leaves the first in charge and installs nothing.
    if (instance) return;
    instance = handleOf<SkipPuzzle>();
    // The gameplay screen's skip button hands over its current puzzle.
    MainCode_Gameplay::GameplayUI::SetPasswordToSkip = [](PasswordBase* _password) {
        // Looks the popup up at call time, so the hook holds no pointer to one that may be
        // destroyed.
        if (SkipPuzzle* popup = Instance()) popup->Init(_password);
    };
}

void SkipPuzzle::OnDestroy() {
    // Only the popup that installed the hook removes it.
    if (instance.get() == this) MainCode_Gameplay::GameplayUI::SetPasswordToSkip = nullptr;
}

void SkipPuzzle::Start() {
    Popup::Start();
    iPriceToSkip = GameConfig::iSkipPuzzlePrice;
    if (engine::Text* text = txtPrice.get()) text->text = std::to_string(iPriceToSkip);
    Listen(buSkip);
}

void SkipPuzzle::SetButton(const engine::Handle<engine::Button>& _bu) {
    if (_bu && _bu == buSkip) {
        Skip();
    } else {
        Popup::SetButton(_bu);
    }
}

void SkipPuzzle::Skip() {
    TheUIManager* ui = TheUIManager::GetInstance();
    PasswordBase* password = thisPasswordToSkip.get();
    // Nothing to sell: a solved puzzle (or none) is never paid for.
    if (password != nullptr && !password->isUnlocked()) {
        // When Spend fails, debug mode falls through and skips for free; otherwise the note is
        // shown and this popup is not hidden.
        if (!Gold::Spend(iPriceToSkip)) {
            const TheDataManager* data = TheDataManager::GetInstance();
            if (data == nullptr || data->eMODE() != TheDataManager::MODE::debug) {
                if (ui != nullptr) ui->ShowPopup(TheUIManager::POP_UP::note);
                if (Note* note = Note::Instance()) note->ShowContent(Note::NOTE::not_enought_gem);
                return;
            }
        }
        password->Skip();
    }
    // Reached as well when there was nothing to sell.
    if (ui != nullptr) ui->HidePopup(TheUIManager::POP_UP::skip_puzzle, 0.0f);
}

}  // namespace game
