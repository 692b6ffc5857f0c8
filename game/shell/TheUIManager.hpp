#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/core/MySingleton.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/shell/Internet.hpp"

namespace game {

class Popup;

// The user interface over every scene: the canvas of popup panels, the loading screen and
// the scene loader. Lives in the first scene and survives every scene change.
class TheUIManager : public MySingleton<TheUIManager> {
  public:
    // The kind of a popup panel; the numbers are fixed.
    enum class POP_UP : int {
        setting = 0,
        loading = 1,
        rate_us = 2,
        tutorial = 3,
        about_us = 4,
        note = 5,
        hint = 6,
        no_internet = 7,
        shop = 8,
        skip_puzzle = 9,
        more_games = 10,
        free_golds = 11,
    };
    // Each kind's name in content files and in the driver's output.
    static constexpr std::pair<std::string_view, POP_UP> kPopUpNames[] = {
        {"setting", POP_UP::setting},
        {"loading", POP_UP::loading},
        {"rate_us", POP_UP::rate_us},
        {"tutorial", POP_UP::tutorial},
        {"about_us", POP_UP::about_us},
        {"note", POP_UP::note},
        {"hint", POP_UP::hint},
        {"no_internet", POP_UP::no_internet},
        {"shop", POP_UP::shop},
        {"skip_puzzle", POP_UP::skip_puzzle},
        {"more_games", POP_UP::more_games},
        {"free_golds", POP_UP::free_golds}};

    // Changes scenes behind the black loading screen.
    class MySceneManager {
      public:
        // The engine scene loaded for a value has the value's name.
        enum class SCENE : int {
            Story = 0,
            Trailer = 1,
            Menu = 2,
            Gameplay = 3,
            TheEnd = 4,
            FinalFilm = 5
        };
        static constexpr std::pair<std::string_view, SCENE> kSceneNames[] = {
            {"Story", SCENE::Story},   {"Trailer", SCENE::Trailer},
            {"Menu", SCENE::Menu},     {"Gameplay", SCENE::Gameplay},
            {"TheEnd", SCENE::TheEnd}, {"FinalFilm", SCENE::FinalFilm}};

        // The scene shown; set when a new scene is allowed to become visible.
        SCENE eCurrentScene = SCENE::Story;

        // Ignored while a load is under way.
        void OpenScene(SCENE _eScene);
        // The per-frame step, driven by the UI manager.
        void Update(TheUIManager& _manager);

        bool IsLoadingScene() const { return isLoadingScene; }
        float CountTime() const { return fCountTime; }

        static const char* SceneName(SCENE _scene);

      private:
        engine::Routine IeLoadScene(SCENE _eScene);

        float fCountTime = 0.0f;
        bool isLoadingScene = false;
        int iLoadGeneration = 0;
    };

    MySceneManager SCENE_MANAGER;
    // A popup other than the loading screen is showing; refreshed on show and hide events.
    bool IS_SHOWING = false;
    // Authored: every popup panel of the canvas, one per kind.
    std::vector<engine::Handle<Popup>> LIST_POP_UP;
    // The probe of the last periodic check (none before the first).
    std::shared_ptr<Internet> thisInternet;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool _paused) override;
    void OnDestroy() override;

    void ShowPopup(POP_UP _popup);
    // After _delay seconds of real time.
    void ShowPopup(POP_UP _popup, float _delay);
    // Waits fTimeDelay real seconds, then shows the popup. May run on any component; it ends
    // with that component.
    static engine::Routine IeShowPopup(POP_UP _popup, float fTimeDelay);
    // After fTimeDelay seconds of real time (0: the next frame).
    void HidePopup(POP_UP _popup, float fTimeDelay);
    // Every showing panel but the loading screen and the rate-us dialogue.
    void HideAllPopup();
    bool IsShowing() const;
    bool IsShowing(POP_UP _popup) const;
    Popup* GetPopup(POP_UP _popup) const;
    void Showloading();
    void OpenLink(std::string_view _link);
    void UpdateCameraForUICanvas();
    void UpdateCameraForUICanvas(engine::Camera* _camera);
    // The periodic internet check: 2 s after creation, then every 10 s of game time.
    void CheckingInternet();
    // One check: puts up the no-internet popup when the device is offline. Runs on any
    // component (the gameplay controller runs one at its start) and ends with it.
    static engine::Routine IeCheckInternetStatus();
    // Diagnostic: "FPS: N" into the text every 0.6 s of game time, forever.
    engine::Routine CountFPS(engine::Handle<engine::Text> _text);

    // The kinds in LIST_SHOWING_POPUP, in the order shown.
    std::vector<POP_UP> ShowingPopups() const;
    float FPS() const { return count; }

    void HandleGameEvent(TheEventManager::GAME_EVENTS _event);

    static const char* PopupName(POP_UP _popup);

  private:
    engine::Routine IeHide(POP_UP _popup, float fTimeDelay);

    engine::Handle<engine::Canvas> thisCanvas;
    std::vector<engine::Handle<Popup>> LIST_SHOWING_POPUP;
    float count = 0.0f;
    Subscriptions subscriptions;
};

}  // namespace game
