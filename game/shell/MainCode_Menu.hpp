#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/core/MySingleton.hpp"
#include "game/core/TheEventManager.hpp"

namespace game {

// The menu scene: continue, new game, the shop and the settings, behind a short loading bar
// the first time the menu opens in a run.
class MainCode_Menu : public MySingleton<MainCode_Menu> {
  public:
    // A timed cover over the menu; it does not follow any loading.
    class LoadingBar {
      public:
        float fConfigTime = 3.0f;
        engine::Handle<engine::GameObject> objLoadingPopup;
        engine::Handle<engine::Image> imaLoading;

        void Start();
        void Update(float _deltaTime);
        float CountTime() const { return fCountTime; }
        // Completed once in this run.
        static bool IsLoaded() { return isLoading; }
        // A new run (a fresh launch of the game).
        static void ResetRun() { isLoading = false; }

      private:
        float fCountTime = 0.0f;
        static inline bool isLoading = false;
    };

    engine::Handle<engine::Button> buPlay;
    engine::Handle<engine::Button> buTutorial;
    engine::Handle<engine::Button> buSetting;
    engine::Handle<engine::Button> buNewGame;
    engine::Handle<engine::Button> buShop;
    engine::Handle<engine::Button> buFreeCoin;
    // The list of the maker's other games.
    engine::Handle<engine::Button> buMoreGames;
    LoadingBar thisLoadingBar;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // White when the player has played before, grey otherwise.
    void UpdateUIStatus();
    void SetButton(const engine::Handle<engine::Button>& _bu);
    void HandleGameEvent(TheEventManager::GAME_EVENTS _event);

  private:
    void Listen(const engine::Handle<engine::Button>& _bu);
    Subscriptions subscriptions;
};

}  // namespace game
