#include "game/shell/Note.hpp"

#include "engine/core/game_object.hpp"
#include "engine/scene/words.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

std::string Note::Message(NOTE _note) {
    switch (_note) {
        case NOTE::no_internet:
            return engine::tr("note.no_internet", "Internet is not available!");
        case NOTE::new_game:
            return engine::tr("note.new_game", "All your progress will be deleted. Are you sure?");
        case NOTE::not_enought_gem:
            return engine::tr("note.not_enough_gold",
                              "Not enough gold! Get more gold in the shop.");
        case NOTE::cannot_save:
            return engine::tr("note.cannot_save",
                              "Your progress cannot be saved! The game keeps trying.");
        case NOTE::save_recovered:
            return engine::tr("note.save_recovered",
                              "Your latest progress could not be read. The game went back to "
                              "the save before.");
    }
    return "";
}

void Note::Awake() {
    if (!instance) instance = handleOf<Note>();
}

void Note::Start() {
    Popup::Start();
    Listen(buOK);
}

void Note::ShowContent(NOTE _note) {
    engine::Button* back = buBack.get();
    if (back != nullptr) back->gameObject().setActive(false);
    eCurrentNote = _note;
    switch (_note) {
        case NOTE::no_internet:
        case NOTE::new_game:
        case NOTE::not_enought_gem:
        case NOTE::cannot_save:
        case NOTE::save_recovered:
            if (back != nullptr) back->gameObject().setActive(true);
            if (engine::Text* text = txtContent.get()) text->text = Message(_note);
            break;
    }
}

void Note::SetButton(const engine::Handle<engine::Button>& _bu) {
    if (!_bu || _bu != buOK) {
        Popup::SetButton(_bu);
        return;
    }
    TheUIManager* ui = TheUIManager::GetInstance();
    switch (eCurrentNote) {
        case NOTE::no_internet:
        case NOTE::cannot_save:
        case NOTE::save_recovered:
            if (ui != nullptr) ui->HidePopup(TheUIManager::POP_UP::note, 0.0f);
            break;
        case NOTE::new_game:
            if (ui != nullptr) ui->HidePopup(TheUIManager::POP_UP::note, 0.0f);
            if (TheDataManager* data = TheDataManager::GetInstance()) data->ResetAllData();
            if (ui != nullptr)
                ui->SCENE_MANAGER.OpenScene(TheUIManager::MySceneManager::SCENE::Story);
            break;
        case NOTE::not_enought_gem:
            if (ui != nullptr) {
                ui->ShowPopup(TheUIManager::POP_UP::shop);
                ui->HidePopup(TheUIManager::POP_UP::note, 0.0f);
            }
            break;
    }
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
}

}  // namespace game
