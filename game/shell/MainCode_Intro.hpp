#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/core/MySingleton.hpp"
#include "game/shell/TheTextStoryData.hpp"

namespace game {

// The intro story: its pages one after another, then a fresh record and the house.
class MainCode_Intro : public MySingleton<MainCode_Intro> {
  public:
    engine::Handle<engine::Button> buSetting;
    engine::Handle<engine::Button> buNextIntroText;
    TheTextStoryData thisTextIntro;
    engine::Handle<engine::GameObject> objTextIntroUI;
    engine::Handle<engine::Text> txtIntroText;
    // One picture per page, in the pages' order; a page without one keeps the picture before.
    std::vector<engine::Handle<engine::Sprite>> ListIntroSprite;
    engine::Handle<engine::Image> imaIntroPicture;
    engine::Handle<engine::AudioClip> auStarting;
    engine::Handle<engine::AudioClip> auEnding;

    void Start() override;

    void LoadGameplay();
    // Shows the page text (with a click).
    void LoadTextIntroUI();
    void SetButton(const engine::Handle<engine::Button>& _bu);
    // The next page; after the last one, the house.
    void NextIntroText();

  private:
    void ShowPicture(int _page);
    void Listen(const engine::Handle<engine::Button>& _bu);
    bool isEnded = false;
};

}  // namespace game
