#include "game/exploration/MainCode_Gameplay.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/words.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/Mainbook.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/shell/ShellServices.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

namespace {

using SOUND = TheAudioManager::SoundManager::SOUND;
using KIND = KindOfCamera::KIND_OF_CAMERA;

void SetActive(const engine::Handle<engine::GameObject>& _object, bool _active) {
    if (engine::GameObject* o = _object.get()) o->setActive(_active);
}

void SetActive(const engine::Handle<engine::Button>& _button, bool _active) {
    if (engine::Button* b = _button.get()) b->gameObject().setActive(_active);
}

void ShowPopup(TheUIManager::POP_UP _popup) {
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(_popup);
}

void PlayOneShot(const engine::Handle<engine::AudioClip>& _clip, float _volume) {
    if (!_clip) return;
    if (TheAudioManager* audio = TheAudioManager::GetInstance())
        audio->SOUND.PlayOneShot(_clip, _volume);
}

// Lets a click listener find the controls at the time of the click instead of holding a pointer to
// them.
MainCode_Gameplay::GameplayUI* Ui() {
    MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    return gameplay != nullptr ? &gameplay->thisGameplayUI : nullptr;
}

bool IsActive(const engine::Handle<KindOfCamera>& _camera) {
    const KindOfCamera* k = _camera.get();
    return k != nullptr && k->IsActive();
}

}  // namespace

// --- GameplayUI ---

void MainCode_Gameplay::GameplayUI::eKIND_OF_UI(KIND_OF_UI _kind) {
    _kindOfUI = _kind;
    const bool normal = _kind == KIND_OF_UI::normal_room;
    const bool zoom = _kind == KIND_OF_UI::item_zoom;
    const bool puzzle = _kind == KIND_OF_UI::puzzle_room;
    const bool book = _kind == KIND_OF_UI::show_mainbook;
    // A kind with no button set of its own is recorded but leaves the visible controls as they
    // are.
    if (!normal && !zoom && !puzzle && !book) return;

    // Hidden sets first, so a control shared with the shown set stays visible.
    if (!normal) ActiveUI(LIST_UI_NORMAL_ROOM, false);
    if (!puzzle) ActiveUI(LIST_UI_PUZZLE_ROOM, false);
    if (!book) ActiveUI(LIST_UI_MAINBOOK, false);
    if (!zoom) ActiveUI(LIST_UI_ZOOM_ITEM, false);
    if (normal) ActiveUI(LIST_UI_NORMAL_ROOM, true);
    if (puzzle) ActiveUI(LIST_UI_PUZZLE_ROOM, true);
    if (book) ActiveUI(LIST_UI_MAINBOOK, true);
    if (zoom) ActiveUI(LIST_UI_ZOOM_ITEM, true);

    // Runs after the lists, so what is decided here overrides the state they gave these buttons.
    if (!puzzle) {
        SetActive(buResetPuzzle, false);
        return;
    }
    const PasswordBase* password = thisCurrentPassword.get();
    // A locked puzzle decides for itself whether it may be skipped or reset; a solved or missing
    // one leaves nothing to skip.
    if (password != nullptr && !password->isUnlocked()) {
        SetActive(buSkipPuzzle, password->IS_ALLOW_SKIP());
        SetActive(buResetPuzzle, password->IS_ALLOW_RESET());
    } else {
        SetActive(buSkipPuzzle, false);
    }
}

bool MainCode_Gameplay::GameplayUI::UI_ACTIVE() const {
    const engine::GameObject* o = objUI.get();
    return o != nullptr && o->activeSelf();
}

void MainCode_Gameplay::GameplayUI::UI_ACTIVE(bool _active) {
    SetActive(objUI, _active);
}

void MainCode_Gameplay::GameplayUI::ActiveUI(
    const std::vector<engine::Handle<engine::GameObject>>& _list, bool _active) {
    for (const auto& entry : _list) SetActive(entry, _active);
}

void MainCode_Gameplay::GameplayUI::ShowMainbook() {
    Mainbook::IS_ACTIVE(true);
    SetActive(buHideMainbook, true);
}

// Finds the action by comparing the button with the known ones. The back key calls this too, so a
// key press and a click share the same action and sound. An unknown button returns before the
// sound.
void MainCode_Gameplay::GameplayUI::SetButton(engine::Button* _button) {
    // Tested first because an unassigned button field also reads as null and would match.
    if (_button == nullptr) return;
    MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    SOUND sound = SOUND::ui_click;
    if (_button == buSetting.get()) {
        ShowPopup(TheUIManager::POP_UP::setting);
    } else if (_button == buHint.get()) {
        ShowPopup(TheUIManager::POP_UP::hint);
    } else if (_button == buExitFromItemCamera.get()) {
        if (gameplay != nullptr) gameplay->thisCameraManager.HideZoomItemCamera();
        sound = SOUND::ui_back;
    } else if (_button == buExitFromRoomPuzzle.get()) {
        if (TheRoomManager* rooms = TheRoomManager::GetInstance())
            rooms->Load(rooms->PREVIOUS_ROOM());
        sound = SOUND::ui_back;
    } else if (_button == buSkipPuzzle.get()) {
        ShowPopup(TheUIManager::POP_UP::skip_puzzle);
        // The callback is optional. It receives the puzzle recorded at the latest puzzle room
        // load, which may be null.
        if (SetPasswordToSkip) SetPasswordToSkip(thisCurrentPassword.get());
    } else if (_button == buResetPuzzle.get()) {
        if (PasswordBase* password = thisCurrentPassword.get()) password->ResetPuzzle();
    } else if (_button == buHideMainbook.get()) {
        Mainbook::IS_ACTIVE(false);
        SetActive(buHideMainbook, false);
        sound = SOUND::ui_back;
    } else if (_button == buMap.get()) {
        if (gameplay != nullptr) gameplay->thisMapManager.ACTIVE(true);
    } else {
        return;
    }
    TheAudioManager::PlayUISound(sound);
}

void MainCode_Gameplay::GameplayUI::Listen(const engine::Handle<engine::Button>& _button) {
    engine::Button* button = _button.get();
    if (button == nullptr) return;
    // Captures a copy of the handle rather than this or the parameter, so button and controls are
    // both resolved when the click comes.
    button->onClick.addListener([handle = _button] {
        if (GameplayUI* ui = Ui()) ui->SetButton(handle.get());
    });
}

// Meant to run once, since a repeat would add a second listener to each assigned button and a
// click would then act twice.
void MainCode_Gameplay::GameplayUI::Start() {
    for (const auto* button : {&buSetting, &buHint, &buExitFromRoomPuzzle, &buExitFromItemCamera,
                               &buSkipPuzzle, &buResetPuzzle, &buHideMainbook, &buMap})
        Listen(*button);
    eKIND_OF_UI(KIND_OF_UI::normal_room);
}

void MainCode_Gameplay::GameplayUI::HandleRoomEvent(TheEventManager::ROOM_EVENTS _event,
                                                    Room* _room) {
    if (_event != TheEventManager::ROOM_EVENTS::loaded) return;
    // An ordinary room leaves the last puzzle in place; eKIND_OF_UI consults it just for the
    // puzzle set.
    if (auto* puzzleRoom = dynamic_cast<PuzzleRoom*>(_room))
        thisCurrentPassword = puzzleRoom->thisPassword();
}

void MainCode_Gameplay::GameplayUI::HandlePasswordEvent(TheEventManager::PASSWORD_EVENTS _event,
                                                        Password*) {
    // Applying the same kind again refreshes the skip button once the puzzle is solved. The test
    // on the kind keeps an unlock elsewhere from switching the screen to the puzzle controls.
    if (_event == TheEventManager::PASSWORD_EVENTS::unlocked &&
        _kindOfUI == KIND_OF_UI::puzzle_room)
        eKIND_OF_UI(KIND_OF_UI::puzzle_room);
}

// --- CameraManager ---

KindOfCamera* MainCode_Gameplay::CameraManager::GetCurrentActiveCamera() const {
    for (const auto* camera :
         {&thisMainBookCamera, &thisPuzzleRoomCamera, &thisZoomItemCamera, &thisNormalRoomCamera})
        if (IsActive(*camera)) return camera->get();
    return nullptr;
}

void MainCode_Gameplay::CameraManager::CloseOtherZoomCamera(KindOfCamera* _camera) {
    KindOfCamera* zoom = thisZoomItemCamera.get();
    if (zoom != nullptr && zoom != _camera) SetActive(zoom->objOwner, false);
}

// Reached from a camera's own report, from a room load and from InactiveCamera when it falls back.
// The camera is remembered by kind, so a later fallback can find it again.
void MainCode_Gameplay::CameraManager::ActiveCamera(KindOfCamera* _camera) {
    if (_camera == nullptr) return;
    MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    GameplayUI* ui = Ui();
    switch (_camera->eKIND_OF_CAMERA) {
        case KIND::character_room_camera:
            CloseOtherZoomCamera(_camera);
            thisNormalRoomCamera = _camera;
            if (ui != nullptr) ui->eKIND_OF_UI(GameplayUI::KIND_OF_UI::normal_room);
            if (gameplay != nullptr) {
                if (Character* character = gameplay->CURRENT_CHARACTER()) character->ACTIVE(true);
            }
            break;
        case KIND::zoom_item_camera:
            // Must come first. Once the scene has settled, switching off the old close-up reports
            // back into InactiveCamera, which may restore the room's buttons and character; the
            // lines below then put the zoom state on top.
            CloseOtherZoomCamera(_camera);
            thisZoomItemCamera = _camera;
            if (ui != nullptr) ui->eKIND_OF_UI(GameplayUI::KIND_OF_UI::item_zoom);
            if (gameplay != nullptr) {
                // Hiding also sets the character idle, so it does not walk on beneath the
                // close-up.
                if (Character* character = gameplay->CURRENT_CHARACTER()) character->ACTIVE(false);
            }
            break;
        case KIND::puzzle_room_camera:
            thisPuzzleRoomCamera = _camera;
            if (ui != nullptr) ui->eKIND_OF_UI(GameplayUI::KIND_OF_UI::puzzle_room);
            break;
        case KIND::main_book:
            thisMainBookCamera = _camera;
            if (ui != nullptr) ui->eKIND_OF_UI(GameplayUI::KIND_OF_UI::show_mainbook);
            break;
        case KIND::other:
            break;
    }
}

// Picks what is still active beneath the closed camera and runs it through ActiveCamera, which
// restores its buttons and, for a room, the character. With nothing active beneath, the controls
// stay as they are.
void MainCode_Gameplay::CameraManager::InactiveCamera(KindOfCamera* _camera) {
    if (_camera == nullptr) return;
    switch (_camera->eKIND_OF_CAMERA) {
        case KIND::puzzle_room_camera:
            if (IsActive(thisZoomItemCamera)) {
                ActiveCamera(thisZoomItemCamera.get());
            } else if (IsActive(thisNormalRoomCamera)) {
                ActiveCamera(thisNormalRoomCamera.get());
            }
            break;
        case KIND::zoom_item_camera:
            if (IsActive(thisNormalRoomCamera)) ActiveCamera(thisNormalRoomCamera.get());
            break;
        case KIND::main_book:
            for (const auto* camera :
                 {&thisPuzzleRoomCamera, &thisZoomItemCamera, &thisNormalRoomCamera}) {
                if (IsActive(*camera)) {
                    ActiveCamera(camera->get());
                    // Stops at the first match, so a camera lower in the order cannot replace the
                    // controls just set.
                    break;
                }
            }
            break;
        // A room camera going off names no successor; the next camera report or room load does
        // that.
        case KIND::character_room_camera:
        case KIND::other:
            break;
    }
}

void MainCode_Gameplay::CameraManager::HideZoomItemCamera() {
    // Just switches the object off. The buttons change through the camera's own OnDisable, which
    // reports to InactiveCamera.
    if (IsActive(thisZoomItemCamera)) SetActive(thisZoomItemCamera->objOwner, false);
}

void MainCode_Gameplay::CameraManager::HandleRoomEvent(TheEventManager::ROOM_EVENTS _event,
                                                       Room* _room) {
    if (_event != TheEventManager::ROOM_EVENTS::loaded || _room == nullptr) return;
    // Registers the camera directly, because reports from OnEnable are dropped until the scene has
    // settled and the first room may load before that. ActiveCamera ignores a null component.
    if (engine::Camera* camera = _room->thisRoomCamera.get())
        ActiveCamera(camera->getComponent<KindOfCamera>());
}

// --- NoteText ---

std::string MainCode_Gameplay::NoteText::LockedNote() {
    return engine::tr("note.locked", "It's locked.");
}

void MainCode_Gameplay::NoteText::ShowContenct(const std::string& _text) {
    if (engine::Text* text = txtContent.get()) text->text = _text;
    SetActive(objBoard, true);
    // Switching off and on again makes the board enable afresh even when a note was already open.
    SetActive(objBoard, false);
    SetActive(objBoard, true);
}

// --- InputEffect ---

engine::GameObject* MainCode_Gameplay::InputEffect::Make() {
    const engine::GameObject* templ = objEffect.get();
    if (templ == nullptr) return nullptr;
    engine::Transform* parent = tranParent.get();
    engine::GameObject* effect =
        engine::Instantiate(*templ, parent != nullptr ? &parent->gameObject() : nullptr);
    if (effect == nullptr) return nullptr;
    // Get takes an inactive effect as free, so a new one joins the pool switched off.
    effect->setActive(false);
    ListObj.emplace_back(effect);
    return effect;
}

void MainCode_Gameplay::InputEffect::Fill() {
    // Make must leave iTotal alone: raising it there would move this loop's end along with it. Get
    // does the counting when it enlarges the pool.
    for (int i = 0; i < iTotal; ++i) Make();
}

// Reuses the first idle effect and grows the pool when none is free: with five effects all active,
// the next tap makes a sixth and iTotal goes from 5 to 6.
engine::GameObject* MainCode_Gameplay::InputEffect::Get() {
    for (const auto& entry : ListObj) {
        engine::GameObject* effect = entry.get();
        if (effect != nullptr && !effect->activeSelf()) return effect;
    }
    engine::GameObject* made = Make();
    if (made != nullptr) ++iTotal;
    return made;
}

void MainCode_Gameplay::InputEffect::SetEffect(engine::Vec2 _pos, float _scale) {
    engine::GameObject* effect = Get();
    objCurrent = effect;
    if (effect == nullptr) return;
    // Placed and scaled before it is switched on, so a reused effect does not appear at its last
    // position.
    effect->transform().setPosition({_pos.x, _pos.y, 0.0f});
    effect->transform().setLocalScale({_scale, _scale, _scale});
    effect->setActive(true);
}

// --- MapManager ---

bool MainCode_Gameplay::MapManager::ButtonRoom::isUnlockedRoom() const {
    const TheDataManager* data = TheDataManager::GetInstance();
    const Room* room = thisRoom.get();
    return data != nullptr && room != nullptr &&
           data->PLAYER_DATA.thisUnlockedRoomManager.isUnlocked(room->gameObject().name());
}

void MainCode_Gameplay::MapManager::ButtonRoom::Init() {
    engine::Button* button = buRoom.get();
    if (button == nullptr) return;
    // The button's children must carry exactly these names for UpdateState to switch them.
    objChoosing = button->gameObject().findChild("red");
    objLock = button->gameObject().findChild("lock");
    // Looked up at each click: the list may have moved in memory since.
    button->onClick.addListener([handle = buRoom] {
        MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
        if (gameplay == nullptr || !handle) return;
        for (ButtonRoom& entry : gameplay->thisMapManager.LIST_ROOM) {
            if (entry.buRoom == handle) {
                entry.Load();
                return;
            }
        }
    });
}

// An entry without a room shows as locked and not chosen.
void MainCode_Gameplay::MapManager::ButtonRoom::UpdateState() {
    const Room* room = thisRoom.get();
    SetActive(objChoosing, room != nullptr && room->IS_ACTIVE());
    SetActive(objLock, !isUnlockedRoom());
}

void MainCode_Gameplay::MapManager::ButtonRoom::Load() {
    Room* room = thisRoom.get();
    if (room == nullptr) return;
    const TheDataManager* data = TheDataManager::GetInstance();
    const bool debug = data != nullptr && data->eMODE() == TheDataManager::MODE::debug;
    // Outside debug mode a tap on a locked room or on the current one does nothing and the map
    // stays open; debug mode loads either.
    if (!debug && (!isUnlockedRoom() || room->IS_ACTIVE())) return;
    if (TheRoomManager* rooms = TheRoomManager::GetInstance()) rooms->Load(room);
    if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance()) {
        // Closing plays the back sound, and the room sound is started right after it.
        gameplay->thisMapManager.ACTIVE(false);
        gameplay->thisMapManager.PlaySoundLoadRoom();
    }
}

bool MainCode_Gameplay::MapManager::ACTIVE() const {
    const engine::GameObject* map = objMap.get();
    return map != nullptr && map->activeSelf();
}

// Entries are refreshed on opening, which is how a room unlocked since the last look loses its
// lock. The back sound belongs to closing, so callers need not play it.
void MainCode_Gameplay::MapManager::ACTIVE(bool _active) {
    SetActive(objMap, _active);
    if (_active) {
        for (ButtonRoom& entry : LIST_ROOM) entry.UpdateState();
    } else {
        TheAudioManager::PlayUISound(SOUND::ui_back);
    }
}

void MainCode_Gameplay::MapManager::PlaySoundLoadRoom() {
    PlayOneShot(auLoadRoom, 1.0f);
}

void MainCode_Gameplay::MapManager::Start() {
    if (engine::Button* exit = buExitMap.get()) {
        exit->onClick.addListener([] {
            if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance())
                gameplay->thisMapManager.ACTIVE(false);
        });
    }
    for (ButtonRoom& entry : LIST_ROOM) entry.Init();
}

// --- CountTime ---

void MainCode_Gameplay::CountTime::Advance(float _deltaTime) {
    if (isInGame) return;
    if (iCountTime < fSetTimeToStop) iCountTime += _deltaTime;
    // Also settles a scene authored with no settle time, which would otherwise never settle.
    if (iCountTime >= fSetTimeToStop) isInGame = true;
}

// --- the controller ---

Character* MainCode_Gameplay::CURRENT_CHARACTER() const {
    return thisCharacter.get();
}

void MainCode_Gameplay::CURRENT_CHARACTER(Character* _character) {
    thisCharacter = _character;
}

void MainCode_Gameplay::CharacterMoveLeft() {
    if (Character* c = CURRENT_CHARACTER()) c->eSTATUS(Character::STATUS::move_left);
}

void MainCode_Gameplay::CharacterMoveRight() {
    if (Character* c = CURRENT_CHARACTER()) c->eSTATUS(Character::STATUS::move_right);
}

void MainCode_Gameplay::CharacterStop() {
    if (Character* c = CURRENT_CHARACTER()) c->eSTATUS(Character::STATUS::idle);
}

void MainCode_Gameplay::HandleRoomEvent(TheEventManager::ROOM_EVENTS _event, Room* _room) {
    if (_event != TheEventManager::ROOM_EVENTS::loaded || _room == nullptr) return;
    // Null is stored for a room without a character, so the arrow buttons no longer reach the
    // previous room's one.
    CURRENT_CHARACTER(_room->CHARACTER());
    // Judged by the room's type, so the right set appears even if its camera carries no
    // KindOfCamera.
    thisGameplayUI.eKIND_OF_UI(dynamic_cast<PuzzleRoom*>(_room) != nullptr
                                   ? GameplayUI::KIND_OF_UI::puzzle_room
                                   : GameplayUI::KIND_OF_UI::normal_room);
    // A map left open shows the room the player is in now.
    if (thisMapManager.ACTIVE())
        for (MapManager::ButtonRoom& entry : thisMapManager.LIST_ROOM) entry.UpdateState();
}

// Character::Update asks this before it lets the keys walk. A puzzle room by itself does not count
// as a cover.
bool MainCode_Gameplay::IsRoomCovered() const {
    const TheUIManager* ui = TheUIManager::GetInstance();
    return (ui != nullptr && ui->IsShowing()) || thisMapManager.ACTIVE() || Mainbook::IS_ACTIVE() ||
           IsActive(thisCameraManager.thisZoomItemCamera);
}

void MainCode_Gameplay::HandleBackKey() {
    const TheUIManager* ui = TheUIManager::GetInstance();
    // A popup or a scene change in progress takes precedence, so the key does not close something
    // underneath it.
    if (ui != nullptr && (ui->IsShowing() || ui->SCENE_MANAGER.IsLoadingScene())) return;
    GameplayUI& screen = thisGameplayUI;
    const TheRoomManager* rooms = TheRoomManager::GetInstance();
    const bool inPuzzleView =
        rooms != nullptr && dynamic_cast<const PuzzleRoom*>(rooms->CURRENT_ROOM()) != nullptr;
    // One press closes one layer. With the map open in a puzzle room, the first press closes the
    // map and the second leaves the puzzle.
    if (thisMapManager.ACTIVE()) {
        thisMapManager.ACTIVE(false);
    } else if (Mainbook::IS_ACTIVE()) {
        screen.SetButton(screen.buHideMainbook.get());
    } else if (inPuzzleView) {
        screen.SetButton(screen.buExitFromRoomPuzzle.get());
    } else if (IsActive(thisCameraManager.thisZoomItemCamera)) {
        screen.SetButton(screen.buExitFromItemCamera.get());
    }
}

void MainCode_Gameplay::Awake() {
    TheDataManager* data = TheDataManager::GetInstance();
    if (data == nullptr) {
        // Opened without the earlier scenes: the managers live in the menu.
        spdlog::warn("gameplay opened without a data manager: loading the menu");
        if (engine::SceneManager* scenes = Shell().scenes) scenes->LoadSceneAsync("Menu");
        // Keeps Update from running on a controller that has skipped its set-up.
        setEnabled(false);
        return;
    }
    MySingleton::Awake();
    // The base Awake may have destroyed this object, and then it must not subscribe or count
    // another opening.
    if (isDestroyed()) return;
    BecomeCurrent(*this);

    // Counts openings of the gameplay scene, not time. It is raised before the test, so the first
    // opening reads 1 and starts the tutorial popup routine, while the next reads 2 and does not.
    data->PLAYER_DATA.iPlayingTime += 1;
    if (data->PLAYER_DATA.iPlayingTime == 1)
        StartRoutine(TheUIManager::IeShowPopup(TheUIManager::POP_UP::tutorial, 2.0f));

    // In this order: on `loaded` the button set learns the puzzle, the camera manager then
    // switches camera, and the room's kind of screen is applied last.
    auto& rooms = TheEventManager::OnRoomEvent;
    subscriptions.Add(rooms.Subscribe({&thisGameplayUI, &GameplayUI::HandleRoomEvent}));
    subscriptions.Add(rooms.Subscribe({&thisCameraManager, &CameraManager::HandleRoomEvent}));
    subscriptions.Add(rooms.Subscribe({this, &MainCode_Gameplay::HandleRoomEvent}));
    subscriptions.Add(TheEventManager::OnPasswordEvent.Subscribe(
        {&thisGameplayUI, &GameplayUI::HandlePasswordEvent}));

    thisInputEffect.Fill();
}

void MainCode_Gameplay::Start() {
    world().time().setTargetFrameRate(60);
    PlayOneShot(auStarting, 0.6f);
    SetActive(objMainbook, true);
    thisGameplayUI.Start();
    thisCollectionItemUI.Start();
    thisCollectionItemUI.UpdateUI();
    thisMapManager.Start();
    // A check of its own at once, on the controller: it ends with the gameplay scene.
    StartRoutine(TheUIManager::IeCheckInternetStatus());
}

void MainCode_Gameplay::Update() {
    const engine::Input& input = world().input();
    if (input.keyUp(engine::Key::Escape) || input.padUp(engine::PadButton::B)) HandleBackKey();
    if (input.pointerUp()) {
        const KindOfCamera* current = thisCameraManager.GetCurrentActiveCamera();
        if (const engine::Camera* camera = current != nullptr ? current->thisCamera() : nullptr) {
            thisInputEffect.SetEffect(camera->screenToWorld(input.pointerPosition()),
                                      camera->orthographicSize / 5.0f);
        }
    }
    thisCountTime.Advance(world().time().deltaTime());
}

void MainCode_Gameplay::OnDisable() {
    // The events hold pointers to this controller and its nested parts, so they must be dropped
    // before it goes away.
    subscriptions.Clear();
}

void MainCode_Gameplay::OnDestroy() {
    // Covers a controller that is destroyed without being disabled first.
    subscriptions.Clear();
}

}  // namespace game
