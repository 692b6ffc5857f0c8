#include "game/shell/TheUIManager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/sorting_layers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/Loading.hpp"
#include "game/shell/Note.hpp"
#include "game/shell/Popup.hpp"
#include "game/shell/ShellServices.hpp"

namespace game {

namespace {

constexpr const char* kUiSortingLayer = "global_ui";
constexpr int kUiSortingOrder = 10000;

}  // namespace

// --- names ---

const char* TheUIManager::PopupName(POP_UP _popup) {
    for (const auto& [name, popup] : kPopUpNames)
        if (popup == _popup) return name.data();
    return "?";
}

const char* TheUIManager::MySceneManager::SceneName(SCENE _scene) {
    for (const auto& [name, scene] : kSceneNames)
        if (scene == _scene) return name.data();
    return "?";
}

// --- lifecycle ---

void TheUIManager::Awake() {
    MySingleton::Awake();
    // The base Awake can leave this component destroyed. It must then not outlive the scene or
    // start the repeating internet check.
    if (isDestroyed()) return;
    gameObject().dontDestroyOnLoad();
    thisCanvas = gameObject().getComponentInChildren<engine::Canvas>(true);
    InvokeRepeating(&TheUIManager::CheckingInternet, 2.0f, 10.0f);
    // The layer the popups draw in must exist, or the canvas sorts as Default.
    engine::SortingLayers& layers = engine::SortingLayers::project();
    if (!layers.contains(kUiSortingLayer)) {
        // set replaces the whole list, so the existing names are copied and the new one is added
        // at the end, leaving the order of the others as it was.
        std::vector<std::string> names = layers.names();
        names.emplace_back(kUiSortingLayer);
        layers.set(std::move(names));
    }
}

void TheUIManager::OnEnable() {
    // A filled subscription set means this object already listens; subscribing again would handle
    // each event twice.
    if (isDestroyed() || !subscriptions.Empty()) return;
    subscriptions.Add(
        TheEventManager::OnGameEvent.Subscribe({this, &TheUIManager::HandleGameEvent}));
}

void TheUIManager::OnDisable() {
    subscriptions.Clear();
}

void TheUIManager::OnDestroy() {
    StopAllRoutines();
}

void TheUIManager::HandleGameEvent(TheEventManager::GAME_EVENTS _event) {
    using E = TheEventManager::GAME_EVENTS;
    if (_event == E::show_popup || _event == E::hide_popup) {
        // Worked out anew from the panels instead of counted up and down, so a repeated show or
        // hide event cannot make it drift.
        IS_SHOWING = IsShowing();
    } else if (_event == E::start_scene) {
        // The canvas survives the scene change but the old scene's camera may not, so the canvas
        // is given the new main camera.
        UpdateCameraForUICanvas();
    } else if (_event == E::save_failed) {
        // Once a run: the data manager keeps trying without asking again.
        ShowPopup(POP_UP::note);
        // The popup is shown first and its text is filled in afterwards.
        if (Note* note = Note::Instance()) note->ShowContent(Note::NOTE::cannot_save);
    }
}

void TheUIManager::Update() {
    SCENE_MANAGER.Update(*this);
    // A record that could not be read was replaced by the save before it: said once, when
    // the note can be shown.
    TheDataManager* data = TheDataManager::GetInstance();
    if (data != nullptr && data->IsRecoveryToTell() && GetPopup(POP_UP::note) != nullptr &&
        Note::Instance() != nullptr) {
        data->RecoveryTold();
        ShowPopup(POP_UP::note);
        Note::Instance()->ShowContent(Note::NOTE::save_recovered);
    }
}

// Coming back from the background, the player finds the settings up.
void TheUIManager::OnApplicationPause(bool _paused) {
    // Acts on the way into the background. A popup that is already up stays as it is, and the
    // loading screen does not count as one.
    if (_paused && !IsShowing()) ShowPopup(POP_UP::setting);
}

// --- popups ---

Popup* TheUIManager::GetPopup(POP_UP _popup) const {
    for (const auto& p : LIST_POP_UP) {
        // A handle whose panel is gone yields null and is passed over. If two panels had the same
        // kind, the first in the list would win.
        if (Popup* panel = p.get(); panel != nullptr && panel->ePopup == _popup) return panel;
    }
    return nullptr;
}

void TheUIManager::ShowPopup(POP_UP _popup) {
    Popup* panel = GetPopup(_popup);
    if (panel == nullptr) return;
    panel->Active(true);
    // Last among its siblings: drawn above the other panels.
    panel->gameObject().setAsLastSibling();
    // The loading screen stops here: it is not listed, so Escape cannot close it, and it posts no
    // show event.
    if (_popup == POP_UP::loading) return;
    const engine::Handle<Popup> handle(panel);
    // A panel shown twice is listed once and keeps its earlier place in the closing order, though
    // the event is posted both times.
    if (std::find(LIST_SHOWING_POPUP.begin(), LIST_SHOWING_POPUP.end(), handle) ==
        LIST_SHOWING_POPUP.end())
        LIST_SHOWING_POPUP.push_back(handle);
    TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::show_popup);
}

void TheUIManager::ShowPopup(POP_UP _popup, float _delay) {
    StartRoutine(IeShowPopup(_popup, _delay));
}

engine::Routine TheUIManager::IeShowPopup(POP_UP _popup, float fTimeDelay) {
    co_await engine::WaitRealSeconds{fTimeDelay};
    // The routine is static and may run on another component, so the manager can disappear during
    // the wait.
    if (TheUIManager* ui = GetInstance()) ui->ShowPopup(_popup);
}

void TheUIManager::HidePopup(POP_UP _popup, float fTimeDelay) {
    if (GetInstance() == nullptr) return;
    StartRoutine(IeHide(_popup, fTimeDelay));
}

engine::Routine TheUIManager::IeHide(POP_UP _popup, float fTimeDelay) {
    co_await engine::WaitRealSeconds{fTimeDelay};
    // Looked up after the wait, so no panel pointer is held across it.
    Popup* panel = GetPopup(_popup);
    if (panel == nullptr) co_return;
    panel->Active(false);
    if (_popup == POP_UP::loading) co_return;
    // The panel is switched off and unlisted before the event goes out, because HandleGameEvent
    // reads the panels' state at once.
    std::erase(LIST_SHOWING_POPUP, engine::Handle<Popup>(panel));
    TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::hide_popup);
}

void TheUIManager::HideAllPopup() {
    for (const auto& p : LIST_POP_UP) {
        Popup* panel = p.get();
        if (panel == nullptr || !panel->gameObject().activeInHierarchy()) continue;
        if (panel->ePopup == POP_UP::loading || panel->ePopup == POP_UP::rate_us) continue;
        panel->Active(false);
    }
    // Posted once for the whole sweep, even when nothing was up. IS_SHOWING can still come out
    // true if the rate-us dialogue is open.
    TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::hide_popup);
}

bool TheUIManager::IsShowing() const {
    return std::any_of(LIST_POP_UP.begin(), LIST_POP_UP.end(), [](const engine::Handle<Popup>& p) {
        const Popup* panel = p.get();
        // The test is on the hierarchy, so an enabled panel under a disabled parent does not count
        // as showing.
        return panel != nullptr && panel->ePopup != POP_UP::loading &&
               panel->gameObject().activeInHierarchy();
    });
}

bool TheUIManager::IsShowing(POP_UP _popup) const {
    return std::any_of(LIST_POP_UP.begin(), LIST_POP_UP.end(),
                       [_popup](const engine::Handle<Popup>& p) {
                           const Popup* panel = p.get();
                           return panel != nullptr && panel->ePopup == _popup &&
                                  panel->gameObject().activeInHierarchy();
                       });
}

std::vector<TheUIManager::POP_UP> TheUIManager::ShowingPopups() const {
    std::vector<POP_UP> kinds;
    for (const auto& p : LIST_SHOWING_POPUP) {
        if (const Popup* panel = p.get()) kinds.push_back(panel->ePopup);
    }
    return kinds;
}

void TheUIManager::CheckingInternet() {
    StartRoutine(IeCheckInternetStatus());
}

engine::Routine TheUIManager::IeCheckInternetStatus() {
    TheUIManager* ui = GetInstance();
    if (ui == nullptr) co_return;
    // Each check has its own probe. A later check replaces thisInternet, while this routine goes
    // on waiting for the one it started.
    auto probe = std::make_shared<Internet>();
    ui->thisInternet = probe;
    TheDataManager::DebugLog("Internet is checking!");
    // The probe runs on the manager, so it continues even when the component waiting for it ends.
    ui->StartRoutine(Internet::IeChecking(probe, ui->world()));
    // Named: g++ 12 frees a capturing awaiter that is a temporary of co_await twice.
    const engine::WaitWhile checking{
        [probe] { return probe->eSTATUS == Internet::STATUS::checking; }};
    co_await checking;
    // Only a definite no_internet raises the popup; other outcomes pass silently.
    if (probe->eSTATUS != Internet::STATUS::no_internet) co_return;
    if (TheUIManager* live = GetInstance()) live->ShowPopup(POP_UP::no_internet);
}

void TheUIManager::Showloading() {
    Popup* panel = GetPopup(POP_UP::loading);
    if (panel != nullptr) panel->Active(true);
    if (Loading* loading = Loading::Instance()) loading->Show(false, Loading::SPEED::fast);
}

void TheUIManager::OpenLink(std::string_view _link) {
    engine::OpenLink(_link);
}

void TheUIManager::UpdateCameraForUICanvas() {
    UpdateCameraForUICanvas(engine::Camera::main(world()));
}

void TheUIManager::UpdateCameraForUICanvas(engine::Camera* _camera) {
    engine::Canvas* canvas = thisCanvas.get();
    if (canvas == nullptr) return;
    // The camera is stored as given, null included when the scene has no main camera.
    canvas->worldCamera = _camera;
    canvas->sortingLayerName = kUiSortingLayer;
    canvas->sortingOrder = kUiSortingOrder;
}

engine::Routine TheUIManager::CountFPS(engine::Handle<engine::Text> _text) {
    for (;;) {
        co_await engine::WaitSeconds{0.1f};
        const float frame = world().time().deltaTime();
        // The rate of a single frame, not an average: 0.02 s gives 50. A frame of zero length
        // gives 0 instead of a division by zero.
        count = frame > 0.0f ? 1.0f / frame : 0.0f;
        // nearbyint rounds halves to the even neighbour.
        if (engine::Text* text = _text.get())
            text->text = "FPS: " + std::to_string(static_cast<long>(std::nearbyint(count)));
        co_await engine::WaitSeconds{0.5f};
    }
}

// --- scene loader ---

void TheUIManager::MySceneManager::OpenScene(SCENE _eScene) {
    if (isLoadingScene) return;
    TheUIManager* ui = GetInstance();
    if (ui == nullptr) {
        spdlog::warn("scene {} not opened: there is no UI manager", SceneName(_eScene));
        return;
    }
    // Set before the routine starts, so a second call in the same frame is already turned away.
    isLoadingScene = true;
    // A game that was paused or slowed goes back to normal speed for the change.
    ui->world().time().setTimeScale(1.0f);
    // On the UI manager, so that it survives the change of scene.
    ui->StartRoutine(IeLoadScene(_eScene));
}

void TheUIManager::MySceneManager::Update(TheUIManager& _manager) {
    const TheUIManager& ui = _manager;
    const engine::Input& input = ui.world().input();
    const bool back = input.keyUp(engine::Key::Escape) || input.padUp(engine::PadButton::B);
    if (back && ui.IsShowing() && !ui.LIST_SHOWING_POPUP.empty()) {
        if (const Popup* last = ui.LIST_SHOWING_POPUP.back().get()) {
            _manager.HidePopup(last->ePopup, 0.0f);
            return;
        }
    }
    // The gamepad's Start opens the settings wherever the screen's own button would.
    if (input.padDown(engine::PadButton::Start) && !isLoadingScene && !ui.IsShowing()) {
        _manager.ShowPopup(POP_UP::setting);
        return;
    }
    // The fixed step, not the frame's: the wait lasts the same number of frames as the fade.
    if (fCountTime > 0.0f) fCountTime -= ui.world().time().fixedDeltaTime();
}

engine::Routine TheUIManager::MySceneManager::IeLoadScene(SCENE _eScene) {
    const char* name = SceneName(_eScene);
    // A load opened during the last one's fade-out takes over the loading screen.
    const int id = ++iLoadGeneration;
    fCountTime = 1.0f;
    if (TheUIManager* ui = GetInstance()) ui->ShowPopup(POP_UP::loading);
    if (Loading* loading = Loading::Instance()) loading->Show(true, Loading::SPEED::normal);

    // Prepared behind the fade-in, held back until the screen is black and the countdown
    // has run out: preparing takes the loader a few frames even for a small scene.
    engine::SceneManager* scenes = Shell().scenes;
    // Stays invalid without a loader. The later steps test valid(), so the routine skips the
    // loading loop, counts as not loaded and still fades the screen out.
    engine::SceneOperation op;
    if (scenes != nullptr) {
        op = scenes->LoadSceneAsync(name);
        op.setAllowSceneActivation(false);
    } else {
        spdlog::error("scene {} not opened: no scene loader is running", name);
    }
    // This lambda captures nothing, so the awaiter may be a temporary, unlike the named one in
    // IeCheckInternetStatus. Without a Loading instance the wait ends at once.
    co_await engine::WaitWhile{[] {
        const Loading* loading = Loading::Instance();
        return loading != nullptr && loading->IS_LOADING();
    }};
    // A newer load may have begun during the wait. It has raised the generation and owns the flag
    // and the loading screen, so the older routine leaves without touching them.
    if (id != iLoadGeneration) co_return;

    while (op.valid() && !op.isDone()) {
        // Activation needs three things: the load reports at least 0.9, the countdown is below
        // zero, and permission was not given before. The last keeps this block from running again
        // on later frames and clearing the flag of a newer load.
        if (op.progress() >= 0.9f && fCountTime < 0.0f && !op.allowSceneActivation()) {
            op.setAllowSceneActivation(true);
            // Cleared at activation, not at the end, so the new scene can open another one
            // straight away. That is why the generation is tested after the waits.
            isLoadingScene = false;
            eCurrentScene = _eScene;
        }
        co_await engine::NextFrame{};
    }
    if (id != iLoadGeneration) co_return;
    const bool loaded = op.valid() && !op.failed();
    if (op.valid() && !loaded)
        spdlog::error("scene {} did not load; staying in the current scene", name);
    // A failed load leaves the player where they were, behind a screen that fades out again.
    isLoadingScene = false;

    TheUIManager* ui = GetInstance();
    if (ui == nullptr) co_return;
    if (loaded) {
        // Popups left from the old scene go before start_scene is posted, so they cannot close
        // ones that its listeners put up. After a failed load they stay.
        ui->HideAllPopup();
        TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::start_scene);
    }
    // Begins after start_scene, so the canvas already has the new scene's camera when the picture
    // returns.
    if (Loading* loading = Loading::Instance()) loading->Show(false, Loading::SPEED::normal);
    co_await engine::WaitWhile{[] {
        const Loading* loading = Loading::Instance();
        return loading != nullptr && loading->IS_LOADING();
    }};
    // Hiding the panel here after a newer load has taken it over would uncover that load's scene
    // change.
    if (id != iLoadGeneration) co_return;
    if (TheUIManager* live = GetInstance()) live->HidePopup(POP_UP::loading, 0.0f);
}

}  // namespace game
