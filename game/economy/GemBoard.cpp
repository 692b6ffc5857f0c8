/*
 * Shows the gold balance and opens the shop when its button is clicked. The number is read afresh
 * from the data manager on each relevant event, so no copy of it is kept here.
 */
#include "game/economy/GemBoard.hpp"

#include <string>

#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

void GemBoard::Awake() {
    if (engine::Button* button = buThis.get()) {
        // Captures a handle and not this, so a click after the board is gone does nothing.
        button->onClick.addListener([self = handleOf<GemBoard>()] {
            if (GemBoard* board = self.get()) board->ClickMe();
        });
    }
    subscriptions.Add(TheEventManager::OnGameEvent.Subscribe({this, &GemBoard::HandleGameEvent}));
}

void GemBoard::ClickMe() {
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::shop);
}

// After a reset with 120 gold, the first event shows the default 6 and the second 120.
void GemBoard::HandleGameEvent(TheEventManager::GAME_EVENTS _event) {
    // A reset posts player_gem before the kept gold is put back, so it is read again after.
    if (_event == TheEventManager::GAME_EVENTS::player_gem ||
        _event == TheEventManager::GAME_EVENTS::reset_game)
        ShowBalance();
}

void GemBoard::ShowBalance() {
    engine::Text* text = txtValue.get();
    const TheDataManager* data = TheDataManager::GetInstance();
    // Without a label or a manager the old text stays.
    if (text == nullptr || data == nullptr) return;
    text->text = std::to_string(static_cast<int>(data->iPLAYER_GEM()));
}

void GemBoard::Reflect(engine::TypeBuilder<GemBoard>& t) {
    t.field("buThis", &GemBoard::buThis)
        .field("txtValue", &GemBoard::txtValue)
        .note(HouseRule::inert("the gold display"));
}

}  // namespace game
