#pragma once

#include "engine/ui/graphic.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// The settings popup: text size, motion and captions, the mute switches, the store and social
// links, the other popups, the menu, the story film and quitting.
class Setting : public engine::ComponentT<Setting, Popup> {
  public:
    engine::Handle<engine::Button> buMusic;
    engine::Handle<engine::Button> buSound;
    engine::Handle<engine::Button> buFacebook;
    engine::Handle<engine::Button> buMoregame;
    engine::Handle<engine::Button> buLike;
    engine::Handle<engine::Button> buBugReport;
    engine::Handle<engine::Button> buAboutUs;
    engine::Handle<engine::Button> buShop;
    engine::Handle<engine::Button> buTutorial;
    engine::Handle<engine::Button> buMenu;
    engine::Handle<engine::Button> buQuit;
    engine::Handle<engine::Button> buStory;
    engine::Handle<engine::Text> txtVersion;
    // The player's needs; absent from older templates.
    engine::Handle<engine::Button> buTextSize;
    engine::Handle<engine::Button> buMotion;
    engine::Handle<engine::Button> buCaptions;
    engine::Handle<engine::Button> buLanguage;

    // The labels inside the music and sound buttons.
    engine::Text* txtMusic() const { return LabelOf(buMusic); }
    engine::Text* txtSound() const { return LabelOf(buSound); }

    void Start() override;
    void OnEnable() override;
    void UpdateUI();
    // Draws every text at the kept text size; at start-up and on each change.
    static void ApplyTextSize();
    // The labels of the text size, motion and captions buttons.
    void UpdateNeeds();
    void SetButton(const engine::Handle<engine::Button>& _bu) override;

  private:
    void QuitApp();
};

}  // namespace game
