#include "game/shell/Setting.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/scene/words.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/data/PlayerLanguage.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/InfoGameLinks.hpp"
#include "game/shell/MainCode_Menu.hpp"

namespace game {

namespace {

constexpr engine::Color kOn{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kOff{0.5f, 0.5f, 0.5f, 1.0f};
// Lighter than the button's own tint: at half grey the word read at 4.2:1 on the darkened
// button, under the 4.5:1 a label needs.
constexpr engine::Color kOffLabel{0.68f, 0.68f, 0.68f, 1.0f};

void ShowSwitch(const engine::Handle<engine::Button>& _bu, engine::Text* _label, bool _muted,
                const std::string& _on, const std::string& _off) {
    const engine::Color tint = _muted ? kOff : kOn;
    if (const engine::Button* button = _bu.get()) {
        if (auto* image = button->gameObject().getComponent<engine::Image>()) image->color = tint;
    }
    if (_label != nullptr) {
        _label->color = _muted ? kOffLabel : kOn;
        _label->text = _muted ? _off : _on;
    }
}

}  // namespace

void Setting::Start() {
    Popup::Start();
    for (const auto* bu : {&buMusic, &buSound, &buFacebook, &buMoregame, &buLike, &buBugReport,
                           &buAboutUs, &buShop, &buTutorial, &buMenu, &buQuit, &buStory,
                           &buTextSize, &buMotion, &buCaptions, &buLanguage})
        Listen(*bu);
    if (engine::Text* text = txtVersion.get())
        text->text = engine::tr("setting.version", "Version") + " " + world().app().version;
}

void Setting::OnEnable() {
    // In the menu itself the button would only load the menu again.
    if (engine::Button* menu = buMenu.get())
        menu->gameObject().setActive(world().findObjectOfType<MainCode_Menu>() == nullptr);
    UpdateUI();
    UpdateNeeds();
}

void Setting::UpdateUI() {
    const TheAudioManager* audio = TheAudioManager::GetInstance();
    if (audio == nullptr) return;
    ShowSwitch(buMusic, txtMusic(), audio->MUSIC.Mute(), engine::tr("setting.music_on", "Music on"),
               engine::tr("setting.music_off", "Music off"));
    ShowSwitch(buSound, txtSound(), audio->SOUND.Mute(), engine::tr("setting.sound_on", "Sound on"),
               engine::tr("setting.sound_off", "Sound off"));
}

void Setting::ApplyTextSize() {
    engine::Text::setTextScale(PlayerNeeds::TextScale(PlayerNeeds::TextSize()));
}

void Setting::UpdateNeeds() {
    if (engine::Text* label = LabelOf(buTextSize)) {
        switch (PlayerNeeds::TextSize()) {
            case PlayerNeeds::TEXT_SIZE::large:
                label->text = engine::tr("setting.text_large", "Text: large");
                break;
            case PlayerNeeds::TEXT_SIZE::larger:
                label->text = engine::tr("setting.text_larger", "Text: larger");
                break;
            case PlayerNeeds::TEXT_SIZE::normal:
                label->text = engine::tr("setting.text_normal", "Text: normal");
                break;
        }
    }
    if (engine::Text* label = LabelOf(buMotion))
        label->text = PlayerNeeds::ReducedMotion()
                          ? engine::tr("setting.motion_reduced", "Motion: reduced")
                          : engine::tr("setting.motion_full", "Motion: full");
    if (engine::Text* label = LabelOf(buCaptions))
        label->text = PlayerNeeds::Captions() ? engine::tr("setting.captions_on", "Captions on")
                                              : engine::tr("setting.captions_off", "Captions off");
    // Each language by its own name, so a player lost in another one finds theirs.
    if (engine::Text* label = LabelOf(buLanguage))
        label->text = PlayerLanguage::NativeName(engine::Words::language());
}

void Setting::SetButton(const engine::Handle<engine::Button>& _bu) {
    const bool own =
        _bu && (_bu == buMusic || _bu == buSound || _bu == buFacebook || _bu == buMoregame ||
                _bu == buLike || _bu == buBugReport || _bu == buAboutUs || _bu == buShop ||
                _bu == buTutorial || _bu == buMenu || _bu == buQuit || _bu == buStory ||
                _bu == buTextSize || _bu == buMotion || _bu == buCaptions || _bu == buLanguage);
    if (!own) {
        Popup::SetButton(_bu);
        return;
    }
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    TheAudioManager* audio = TheAudioManager::GetInstance();
    TheUIManager* ui = TheUIManager::GetInstance();
    const InfoGame* info = CurrentInfoGame();
    using POP_UP = TheUIManager::POP_UP;
    using SCENE = TheUIManager::MySceneManager::SCENE;

    // A switch is saved when pressed: the player may leave the game any way at all.
    if (_bu == buMusic) {
        if (audio != nullptr) audio->MUSIC.Mute(!audio->MUSIC.Mute());
        if (TheDataManager* data = TheDataManager::GetInstance()) data->Save();
        UpdateUI();
    } else if (_bu == buSound) {
        if (audio != nullptr) audio->SOUND.Mute(!audio->SOUND.Mute());
        if (TheDataManager* data = TheDataManager::GetInstance()) data->Save();
        UpdateUI();
    } else if (_bu == buTextSize) {
        PlayerNeeds::TextSize(PlayerNeeds::NextTextSize(PlayerNeeds::TextSize()));
        ApplyTextSize();
        UpdateNeeds();
    } else if (_bu == buMotion) {
        PlayerNeeds::ReducedMotion(!PlayerNeeds::ReducedMotion());
        UpdateNeeds();
    } else if (_bu == buLanguage) {
        // Every text was read in the old language: the game is built again, here, in the new.
        PlayerLanguage::Choose(PlayerLanguage::Next(engine::Words::language()));
        if (TheDataManager* data = TheDataManager::GetInstance()) data->Save();
        const engine::Scene* scene = world().activeScene();
        world().app().Restart(scene != nullptr ? scene->name() : std::string());
    } else if (_bu == buCaptions) {
        PlayerNeeds::Captions(!PlayerNeeds::Captions());
        UpdateNeeds();
    } else if (_bu == buFacebook) {
        if (info != nullptr) InfoGameLinks::OpenFacebook(*info);
    } else if (_bu == buMoregame) {
        if (info != nullptr) InfoGameLinks::OpenStoreLink(*info);
    } else if (_bu == buLike) {
        if (info != nullptr) InfoGameLinks::OpenGameLink(*info);
    } else if (_bu == buBugReport) {
        if (info != nullptr) InfoGameLinks::SentContactMail(*info, world().app());
    } else if (_bu == buTutorial) {
        if (ui != nullptr) ui->ShowPopup(POP_UP::tutorial);
    } else if (_bu == buMenu) {
        if (ui != nullptr) ui->SCENE_MANAGER.OpenScene(SCENE::Menu);
    } else if (_bu == buQuit) {
        if (TheDataManager* data = TheDataManager::GetInstance()) data->Save();
        // Time for the save, which writes one frame later.
        Invoke(&Setting::QuitApp, 0.5f);
    } else if (_bu == buAboutUs) {
        if (ui != nullptr) ui->ShowPopup(POP_UP::about_us);
    } else if (_bu == buShop) {
        if (ui != nullptr) ui->ShowPopup(POP_UP::shop);
    } else if (_bu == buStory) {
        if (ui != nullptr) ui->SCENE_MANAGER.OpenScene(SCENE::Trailer);
    }
}

void Setting::QuitApp() {
    world().app().Quit();
}

}  // namespace game
