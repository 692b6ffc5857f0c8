#include "game/scenery/PasswordDriven.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/scene/words.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/RaycastClicker.hpp"
#include "game/exploration/Room.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
using EVENTS = TheEventManager::PASSWORD_EVENTS;

// The event is shared by all puzzles, so each listener must pick out its own. The null test
// matters because an unset _mine also yields null, and without it a message with no puzzle would
// match a component that has none.
bool IsUnlockOf(EVENTS _action, Password* _pass, const engine::Handle<Password>& _mine) {
    return _action == EVENTS::unlocked && _pass != nullptr && _pass == _mine.get();
}
}  // namespace

bool IsSolved(const engine::Handle<Password>& _password) {
    const Password* password = _password.get();
    return password != nullptr && password->isUnlocked();
}

// --- CabinetWithPassword ---

void CabinetWithPassword::Awake() {
    subscriptions.Add(TheEventManager::OnPasswordEvent.Subscribe(
        {this, &CabinetWithPassword::HandOnPasswordEvent}));
}

void CabinetWithPassword::ProcessPassword() {
    scenery::LoadRoom(thisRoomPuzzle.get());
}

void CabinetWithPassword::TouchMe() {
    if (IsSolved(thisPassword)) {
        Toggle();
        return;
    }
    // The puzzle's view is the answer to the tap: a "locked" note over a board that is there
    // to be played reads as if it could not be.
    if (thisRoomPuzzle) {
        ProcessPassword();
        return;
    }
    scenery::ShowLocked();
}

void CabinetWithPassword::HandOnPasswordEvent(EVENTS _action, Password* _pass) {
    if (!IsUnlockOf(_action, _pass, thisPassword)) return;
    TheDataManager::DebugLog("unlock");
    // Opens outright instead of calling Toggle(), which would shut a closet that was already open.
    if (Closet* closet = thisCloset.get()) closet->Open(true);
}

void CabinetWithPassword::Reflect(engine::TypeBuilder<CabinetWithPassword>& t) {
    t.field("thisRoomPuzzle", &CabinetWithPassword::thisRoomPuzzle)
        .field("thisPassword", &CabinetWithPassword::thisPassword);
}

// --- CabinetWithCollecteItemAndPuzzle ---

void CabinetWithCollecteItemAndPuzzle::Init() {
    // Sets the cabinet to match the puzzle, so one solved earlier starts open and an unsolved or
    // unset one starts closed.
    if (Closet* cabinet = thisCabinet.get()) cabinet->Open(IsSolved(thisPassword));
}

void CabinetWithCollecteItemAndPuzzle::TouchMe() {
    if (!isComplete()) {
        const int used = thisPartManager.UsedCount();
        thisPartManager.AddCollectionData(TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE());
        if (thisPartManager.UsedCount() == used) scenery::SayWhyNot(gameObject());
    } else if (!IsSolved(thisPassword)) {
        scenery::LoadRoom(thisPuzzleRoom.get());
    } else if (Closet* cabinet = thisCabinet.get()) {
        cabinet->CloseOpen();
    }
}

void CabinetWithCollecteItemAndPuzzle::Reflect(
    engine::TypeBuilder<CabinetWithCollecteItemAndPuzzle>& t) {
    t.field("thisPuzzleRoom", &CabinetWithCollecteItemAndPuzzle::thisPuzzleRoom)
        .field("thisPassword", &CabinetWithCollecteItemAndPuzzle::thisPassword)
        .field("thisCabinet", &CabinetWithCollecteItemAndPuzzle::thisCabinet);
}

// --- ClosetWithPasswordTracking ---

void ClosetWithPasswordTracking::Awake() {
    subscriptions.Add(TheEventManager::OnPasswordEvent.Subscribe(
        {this, &ClosetWithPasswordTracking::HandOnPasswordEvent}));
}

void ClosetWithPasswordTracking::Start() {
    UpdateClosetState();
}

void ClosetWithPasswordTracking::HandOnPasswordEvent(EVENTS _action, Password* _pass) {
    // The delayed call reads the puzzle again when it runs, so the closet follows the state at
    // that moment and not the event that scheduled it.
    if (IsUnlockOf(_action, _pass, thisPassword))
        Invoke(&ClosetWithPasswordTracking::UpdateClosetState, 0.5f);
}

void ClosetWithPasswordTracking::UpdateClosetState() {
    Closet* closet = thisFinalCloset.get();
    // With no puzzle set the closet is left as it is; going on would close it, since IsSolved
    // counts an unset puzzle as unsolved.
    if (closet == nullptr || !thisPassword) return;
    closet->Open(IsSolved(thisPassword));
}

void ClosetWithPasswordTracking::Reflect(engine::TypeBuilder<ClosetWithPasswordTracking>& t) {
    t.field("thisPassword", &ClosetWithPasswordTracking::thisPassword)
        .field("thisFinalCloset", &ClosetWithPasswordTracking::thisFinalCloset);
}

// --- DoorWithPassword ---

void DoorWithPassword::Awake() {
    subscriptions.Add(
        TheEventManager::OnPasswordEvent.Subscribe({this, &DoorWithPassword::HandOnPasswordEvent}));
}

void DoorWithPassword::Start() {
    Door::Start();
    if (Closet* leaf = thisCloset.get()) leaf->Open(IsSolved(thisPassword));
    // The event handler only acts on an unlock posted while the door is listening, so a puzzle
    // already solved at start has to lose its close-up here.
    if (IsSolved(thisPassword)) DropCloseUp();
}

void DoorWithPassword::TouchMe() {
    // A door without a password skips the puzzle and behaves as an ordinary door, unlike
    // CabinetWithPassword, which stays locked in that case.
    if (thisPassword && !IsSolved(thisPassword)) {
        scenery::LoadRoom(thisPasswordUI.get());
        return;
    }
    OpenOrWalk();
}

void DoorWithPassword::HandOnPasswordEvent(EVENTS _action, Password* _pass) {
    if (IsUnlockOf(_action, _pass, thisPassword)) DropCloseUp();
}

// Destroys the whole object that carries the close-up camera and then empties the handle, so a
// later call stops at the null check. Both Start and the unlock handler may call it.
void DoorWithPassword::DropCloseUp() {
    engine::Camera* camera = thisItemCameraControl.thisItemCamera.get();
    if (camera == nullptr) return;
    world().destroy(camera->gameObject());
    thisItemCameraControl.thisItemCamera = engine::Handle<engine::Camera>();
}

void DoorWithPassword::Reflect(engine::TypeBuilder<DoorWithPassword>& t) {
    t.field("thisPassword", &DoorWithPassword::thisPassword)
        .field("thisPasswordUI", &DoorWithPassword::thisPasswordUI);
}

// --- ItemWithPartsAndPuzzle ---

void ItemWithPartsAndPuzzle::FinishCollection() {
    if (!isComplete()) return;
    // With the flag at its default of true, a finished item keeps leading to the puzzle even after
    // it is solved; false ends that once it is solved.
    if (IsSolved(thisPassword) && !isAllwayToGoToPuzzleUI) return;
    scenery::LoadRoom(thisPuzzleRoom.get());
}

void ItemWithPartsAndPuzzle::Reflect(engine::TypeBuilder<ItemWithPartsAndPuzzle>& t) {
    t.field("isAllwayToGoToPuzzleUI", &ItemWithPartsAndPuzzle::isAllwayToGoToPuzzleUI)
        .field("thisPuzzleRoom", &ItemWithPartsAndPuzzle::thisPuzzleRoom)
        .field("thisPassword", &ItemWithPartsAndPuzzle::thisPassword);
}

// --- ItemToPuzzleUI ---

void ItemToPuzzleUI::TouchMe() {
    if (!GoToRoomPuzzle) return;
    if (IsSolved(thisPassword) && !isAlwayGoToPasswordUI) {
        // The board is done; say so rather than nothing.
        scenery::SayWhyNot(gameObject(), engine::tr("note.solved", "Solved.").c_str());
        return;
    }
    scenery::LoadRoom(GoToRoomPuzzle.get());
}

void ItemToPuzzleUI::Reflect(engine::TypeBuilder<ItemToPuzzleUI>& t) {
    t.field("GoToRoomPuzzle", &ItemToPuzzleUI::GoToRoomPuzzle)
        .field("thisPassword", &ItemToPuzzleUI::thisPassword)
        .field("isAlwayGoToPasswordUI", &ItemToPuzzleUI::isAlwayGoToPasswordUI);
}

// --- ItemDragging ---

void ItemDragging::Start() {
    thisDragging.RememberStart();
}

void ItemDragging::TouchMe() {
    Item::TouchMe();
    // A tap that moved nothing: say how it moves.
    if (thisItemCameraControl.isActive() && thisDragging.vPOS() == vPressedAt)
        scenery::SayWhyNot(gameObject(), "");
}

void ItemDragging::OnPointerDown() {
    if (RaycastUIRemover::isTouchedUI(world())) return;
    vPressedAt = thisDragging.vPOS();
    isPressInCloseUp = thisItemCameraControl.isActive();
    Item::TouchMe();
    if (thisItemCameraControl.isActive()) thisDragging.BeginDrag();
}

void ItemDragging::OnPointerDrag() {
    if (thisItemCameraControl.isActive()) thisDragging.Drag();
}

void ItemDragging::OnPointerUp() {
    if (thisDragging.EndPressWasTap() && isPressInCloseUp && thisItemCameraControl.isActive())
        thisDragging.MoveToFartherEnd();
    isPressInCloseUp = false;
}

void ItemDragging::Reflect(engine::TypeBuilder<ItemDragging>& t) {
    t.field("thisDragging", &ItemDragging::thisDragging);
}

// --- PuzzleIconStatus ---

void PuzzleIconStatus::Awake() {
    subscriptions.Add(
        TheEventManager::OnPasswordEvent.Subscribe({this, &PuzzleIconStatus::HandOnPasswordEvent}));
}

void PuzzleIconStatus::HandOnPasswordEvent(EVENTS _action, Password* _pass) {
    if (IsUnlockOf(_action, _pass, thisPassword)) StatusUI();
}

// Sets both markers on each call, so they cannot both be left showing. It reads the puzzle itself,
// so when called from the unlock handler it needs isUnlocked() to be true already. With no puzzle,
// both markers keep their current state.
void PuzzleIconStatus::StatusUI() {
    if (!thisPassword) return;
    const bool solved = IsSolved(thisPassword);
    if (engine::GameObject* unsolved = objUnfinishStatus.get()) unsolved->setActive(!solved);
    if (engine::GameObject* done = objFinishStatus.get()) done->setActive(solved);
}

void PuzzleIconStatus::Reflect(engine::TypeBuilder<PuzzleIconStatus>& t) {
    t.field("thisPassword", &PuzzleIconStatus::thisPassword)
        .field("objUnfinishStatus", &PuzzleIconStatus::objUnfinishStatus)
        .field("objFinishStatus", &PuzzleIconStatus::objFinishStatus);
}

}  // namespace game
