#include "game/shell/MainCode_Intro.hpp"

#include "engine/ui/key_focus.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

namespace {

void PlayOnce(const engine::Handle<engine::AudioClip>& _clip) {
    if (TheAudioManager* audio = TheAudioManager::GetInstance())
        audio->SOUND.PlayOneShot(_clip, 1.0f);
}

}  // namespace

void MainCode_Intro::Start() {
    thisTextIntro.Start();
    Listen(buSetting);
    Listen(buNextIntroText);
    // Return and Space turn the pages.
    if (engine::KeyFocus* focus = engine::KeyFocus::current(world()))
        if (engine::Button* next = buNextIntroText.get())
            focus->preferred = next->gameObject().handle();
    if (engine::GameObject* panel = objTextIntroUI.get()) panel->setActive(false);
    Invoke(&MainCode_Intro::LoadTextIntroUI, 2.0f);
    const std::string first = thisTextIntro.GetText(0);
    if (engine::Text* text = txtIntroText.get()) text->text = first;
    ShowPicture(thisTextIntro.Index());
    PlayOnce(auStarting);
}

void MainCode_Intro::ShowPicture(int _page) {
    engine::Image* image = imaIntroPicture.get();
    // With 4 sprites, pages 0 to 3 pass and page 4 returns here, leaving the image as it is.
    if (image == nullptr || _page < 0 || _page >= static_cast<int>(ListIntroSprite.size())) return;
    if (const engine::Handle<engine::Sprite>& sprite =
            ListIntroSprite[static_cast<std::size_t>(_page)])
        image->sprite = sprite;
}

void MainCode_Intro::Listen(const engine::Handle<engine::Button>& _bu) {
    engine::Button* button = _bu.get();
    if (button == nullptr) return;
    // The listener keeps a handle instead of this, so a press after the intro is gone finds null
    // and does nothing. The button handle is captured by copy because the reference may not
    // outlive this call.
    button->onClick.addListener([self = handleOf<MainCode_Intro>(), _bu] {
        if (MainCode_Intro* intro = self.get()) intro->SetButton(_bu);
    });
}

void MainCode_Intro::SetButton(const engine::Handle<engine::Button>& _bu) {
    if (!_bu) return;
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    if (_bu == buSetting) {
        if (TheUIManager* ui = TheUIManager::GetInstance())
            ui->ShowPopup(TheUIManager::POP_UP::setting);
    } else if (_bu == buNextIntroText) {
        NextIntroText();
    }
}

void MainCode_Intro::NextIntroText() {
    // Presses while the house is loading must not read beyond the pages.
    if (isEnded) return;
    // This call moves the story on, so isComplete and Index are read only after it.
    const std::string page = thisTextIntro.GetNextIntroText();
    if (engine::Text* text = txtIntroText.get()) text->text = page;
    if (!thisTextIntro.isComplete()) {
        ShowPicture(thisTextIntro.Index());
        return;
    }
    // Nothing here clears the flag again, so the reset and the scene change run once per intro.
    isEnded = true;
    PlayOnce(auEnding);
    if (TheDataManager* data = TheDataManager::GetInstance()) data->ResetAllData();
    LoadGameplay();
}

void MainCode_Intro::LoadGameplay() {
    if (TheUIManager* ui = TheUIManager::GetInstance())
        ui->SCENE_MANAGER.OpenScene(TheUIManager::MySceneManager::SCENE::Gameplay);
}

void MainCode_Intro::LoadTextIntroUI() {
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    if (engine::GameObject* panel = objTextIntroUI.get()) panel->setActive(true);
}

}  // namespace game
