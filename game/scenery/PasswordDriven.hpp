#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/ItemPartManager.hpp"
#include "game/puzzles/MovingObjWithDrag.hpp"
#include "game/puzzles/Password.hpp"
#include "game/scenery/CabinetWithNothing.hpp"
#include "game/scenery/Closet.hpp"
#include "game/scenery/Door.hpp"

namespace game {

class Room;
class PuzzleRoom;

// Whether a puzzle is solved; none counts as unsolved.
bool IsSolved(const engine::Handle<Password>& _password);

// Furniture locked by a puzzle: a touch while it is unsolved opens the puzzle's view (without
// a view it reads "It's locked."); its unlock opens the closet, and later touches toggle it. Its
// closet needs an id to stay open after a restart.
class CabinetWithPassword : public engine::ComponentT<CabinetWithPassword, CabinetWithNothing> {
  public:
    engine::Handle<Room> thisRoomPuzzle;
    engine::Handle<Password> thisPassword;

    virtual void ProcessPassword();
    virtual void HandOnPasswordEvent(TheEventManager::PASSWORD_EVENTS _action, Password* _pass);
    void TouchMe() override;

    void Awake() override;

    static void Reflect(engine::TypeBuilder<CabinetWithPassword>& t);

  private:
    Subscriptions subscriptions;
};

// Items first, then a puzzle (the workshop's safe takes its dial, then asks for its code).
class CabinetWithCollecteItemAndPuzzle
    : public engine::ComponentT<CabinetWithCollecteItemAndPuzzle, ItemPartManager> {
  public:
    engine::Handle<Room> thisPuzzleRoom;
    engine::Handle<Password> thisPassword;
    engine::Handle<Closet> thisCabinet;

    void Init() override;
    // No touch sound.
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<CabinetWithCollecteItemAndPuzzle>& t);
};

// Keeps a closet open exactly while a puzzle is solved (a reward drawer): set at start, and
// half a second after the unlock.
class ClosetWithPasswordTracking : public engine::ComponentT<ClosetWithPasswordTracking> {
  public:
    engine::Handle<Password> thisPassword;
    engine::Handle<Closet> thisFinalCloset;

    void UpdateClosetState();
    void HandOnPasswordEvent(TheEventManager::PASSWORD_EVENTS _action, Password* _pass);

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeBuilder<ClosetWithPasswordTracking>& t);

  private:
    Subscriptions subscriptions;
};

// A door opened by its door puzzle: every touch opens the puzzle's view until it is solved;
// then its close-up goes for good, a touch opens the leaf and the next walks through.
class DoorWithPassword : public engine::ComponentT<DoorWithPassword, Door> {
  public:
    engine::Handle<Password> thisPassword;
    engine::Handle<Room> thisPasswordUI;

    void Awake() override;
    void Start() override;
    void TouchMe() override;
    void HandOnPasswordEvent(TheEventManager::PASSWORD_EVENTS _action, Password* _pass);

    static void Reflect(engine::TypeBuilder<DoorWithPassword>& t);

  private:
    void DropCloseUp();
    Subscriptions subscriptions;
};

// A thing mended from parts that then opens a puzzle's view (the music box).
class ItemWithPartsAndPuzzle : public engine::ComponentT<ItemWithPartsAndPuzzle, ItemPartManager> {
  public:
    bool isAllwayToGoToPuzzleUI = true;
    engine::Handle<PuzzleRoom> thisPuzzleRoom;
    engine::Handle<Password> thisPassword;

    void FinishCollection() override;

    static void Reflect(engine::TypeBuilder<ItemWithPartsAndPuzzle>& t);
};

// A way into a puzzle's view; once solved it stays open only with isAlwayGoToPasswordUI.
class ItemToPuzzleUI : public engine::ComponentT<ItemToPuzzleUI, Item> {
  public:
    engine::Handle<Room> GoToRoomPuzzle;
    engine::Handle<Password> thisPassword;
    bool isAlwayGoToPasswordUI = false;

    void Start() override { Init(); }
    // No touch sound.
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<ItemToPuzzleUI>& t);
};

// Something dragged along a rail in its close-up (the dust sheet over the gear); a tap on it
// slides it to the far end instead.
class ItemDragging : public engine::ComponentT<ItemDragging, Item> {
  public:
    MovingObjWithDrag thisDragging;
    // The press began in the close-up: the tap that opens it slides nothing.
    bool isPressInCloseUp = false;

    void Start() override;
    // In the close-up, a tap that moved nothing says its remark.
    void TouchMe() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    static void Reflect(engine::TypeBuilder<ItemDragging>& t);

  private:
    engine::Vec3 vPressedAt;
};

// A marker beside a puzzle's entry: one look while the puzzle is unsolved, another once it
// is solved.
class PuzzleIconStatus : public engine::ComponentT<PuzzleIconStatus> {
  public:
    engine::Handle<Password> thisPassword;
    engine::Handle<engine::GameObject> objUnfinishStatus;
    engine::Handle<engine::GameObject> objFinishStatus;

    void StatusUI();
    void HandOnPasswordEvent(TheEventManager::PASSWORD_EVENTS _action, Password* _pass);

    void Awake() override;
    void Start() override { StatusUI(); }

    static void Reflect(engine::TypeBuilder<PuzzleIconStatus>& t);

  private:
    Subscriptions subscriptions;
};

}  // namespace game
