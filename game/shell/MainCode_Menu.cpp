/*
 * Routes the menu's button presses to popups and scenes and runs a timed cover. HasPlayedBefore
 * decides whether play works, how it is coloured and whether a new game asks first. The colour is
 * set shortly after Start and again on a reset_game event, received through the subscription held
 * between OnEnable and OnDisable. The cover's flag is static, so returning to the menu in the same
 * run skips the wait until ResetRun clears it.
 */
#include "game/shell/MainCode_Menu.hpp"

#include "engine/core/world.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/Note.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

namespace {

bool HasPlayedBefore() {
    const TheDataManager* data = TheDataManager::GetInstance();
    // A missing data manager counts as never having played.
    return data != nullptr && data->PLAYER_DATA.iPlayingTime != 0;
}

}  // namespace

// --- LoadingBar ---

void MainCode_Menu::LoadingBar::Start() {
    // True means the bar has already completed in this run, so the cover is shown only while the
    // flag is false.
    if (engine::GameObject* cover = objLoadingPopup.get()) cover->setActive(!isLoading);
    fCountTime = 0.0f;
}

void MainCode_Menu::LoadingBar::Update(float _deltaTime) {
    if (isLoading || fCountTime >= fConfigTime) return;
    fCountTime += _deltaTime;
    // With the default 3 seconds, the bar stands at 0.5 after 1.5 seconds.
    if (engine::Image* bar = imaLoading.get())
        bar->setFillAmount(fConfigTime > 0.0f ? fCountTime / fConfigTime : 1.0f);
    if (fCountTime >= fConfigTime) {
        if (engine::GameObject* cover = objLoadingPopup.get()) cover->setActive(false);
        isLoading = true;
    }
}

// --- MainCode_Menu ---

void MainCode_Menu::OnEnable() {
    // A second OnEnable without an OnDisable between must not subscribe again, or each event would
    // be handled twice.
    if (isDestroyed() || !subscriptions.Empty()) return;
    subscriptions.Add(
        TheEventManager::OnGameEvent.Subscribe({this, &MainCode_Menu::HandleGameEvent}));
}

void MainCode_Menu::OnDisable() {
    subscriptions.Clear();
}

void MainCode_Menu::HandleGameEvent(TheEventManager::GAME_EVENTS _event) {
    if (_event == TheEventManager::GAME_EVENTS::reset_game) UpdateUIStatus();
}

void MainCode_Menu::Start() {
    world().time().setTargetFrameRate(60);
    // Puts game speed back to normal, whatever scale the previous scene left.
    world().time().setTimeScale(1.0f);
    // Listen skips unset handles, so a scene may leave out some of these buttons.
    for (const auto* bu :
         {&buPlay, &buTutorial, &buSetting, &buNewGame, &buShop, &buFreeCoin, &buMoreGames})
        Listen(*bu);
    // Once the data manager has loaded the record.
    Invoke(&MainCode_Menu::UpdateUIStatus, 0.2f);
    thisLoadingBar.Start();
}

void MainCode_Menu::Update() {
    thisLoadingBar.Update(world().time().deltaTime());
}

void MainCode_Menu::Listen(const engine::Handle<engine::Button>& _bu) {
    engine::Button* button = _bu.get();
    if (button == nullptr) return;
    // As the listener holds a handle, a press after the menu is destroyed does nothing.
    button->onClick.addListener([self = handleOf<MainCode_Menu>(), _bu] {
        if (MainCode_Menu* menu = self.get()) menu->SetButton(_bu);
    });
}

void MainCode_Menu::UpdateUIStatus() {
    const engine::Button* play = buPlay.get();
    if (play == nullptr) return;
    if (auto* image = play->gameObject().getComponent<engine::Image>()) {
        image->color = HasPlayedBefore() ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                         : engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    }
}

void MainCode_Menu::SetButton(const engine::Handle<engine::Button>& _bu) {
    // Turned away before the comparisons below, where an empty handle could match an unset button
    // field.
    if (!_bu) return;
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    TheUIManager* ui = TheUIManager::GetInstance();
    if (ui == nullptr) return;
    using POP_UP = TheUIManager::POP_UP;
    using SCENE = TheUIManager::MySceneManager::SCENE;

    if (_bu == buPlay) {
        // The grey colour does not disable the button, so the record is tested again here; without
        // one, a press only clicks.
        if (HasPlayedBefore()) ui->SCENE_MANAGER.OpenScene(SCENE::Gameplay);
    } else if (_bu == buTutorial) {
        ui->ShowPopup(POP_UP::tutorial);
    } else if (_bu == buSetting) {
        ui->ShowPopup(POP_UP::setting);
    } else if (_bu == buShop) {
        ui->ShowPopup(POP_UP::shop);
    } else if (_bu == buFreeCoin) {
        // The free-gold popup's question screen belongs to the gold offer.
        ui->ShowPopup(POP_UP::free_golds);
    } else if (_bu == buMoreGames) {
        ui->ShowPopup(POP_UP::more_games);
    } else if (_bu == buNewGame) {
        if (HasPlayedBefore()) {
            // An existing record is left untouched here: the player is asked first, and the note's
            // content is chosen after its popup has been requested.
            ui->ShowPopup(POP_UP::note);
            if (Note* note = Note::Instance()) note->ShowContent(Note::NOTE::new_game);
        } else {
            // With no earlier play there is nothing to ask about, so the reset runs directly,
            // before the story scene is opened.
            if (TheDataManager* data = TheDataManager::GetInstance()) data->ResetAllData();
            ui->SCENE_MANAGER.OpenScene(SCENE::Story);
        }
    }
}

}  // namespace game
