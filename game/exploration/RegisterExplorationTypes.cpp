#include "game/exploration/TapRemark.hpp"
#include "game/exploration/RegisterExplorationTypes.hpp"
#include "engine/scene/reflect.hpp"

#include "game/core/HouseRule.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/ItemPartManager.hpp"
#include "game/exploration/ItemToGoToRoom.hpp"
#include "game/exploration/KindOfCamera.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/exploration/Mainbook.hpp"
#include "game/exploration/NotebookPage.hpp"
#include "game/exploration/PasswordBase.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/RoomEdgeSign.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/items/CollectionItemButton.hpp"

namespace game {

using GameplayUI = MainCode_Gameplay::GameplayUI;
using CameraManager = MainCode_Gameplay::CameraManager;
using NoteText = MainCode_Gameplay::NoteText;
using InputEffect = MainCode_Gameplay::InputEffect;
using MapManager = MainCode_Gameplay::MapManager;
using ButtonRoom = MainCode_Gameplay::MapManager::ButtonRoom;
using CountTime = MainCode_Gameplay::CountTime;

// Lists the controller's parts as fields and the three walking calls as methods that can be found
// by name. The event subscriptions are left out, being private run-time state. The path in the
// closing note is made of two registered names, thisCollectionItemUI here and thisMainBookData in
// the CollectionItemUI record, so a rename of either has to be carried into that string.
void MainCode_Gameplay::Reflect(engine::TypeBuilder<MainCode_Gameplay>& t) {
    t.field("auStarting", &MainCode_Gameplay::auStarting)
        .field("thisGameplayUI", &MainCode_Gameplay::thisGameplayUI)
        .field("thisCollectionItemUI", &MainCode_Gameplay::thisCollectionItemUI)
        .field("thisNoteText", &MainCode_Gameplay::thisNoteText)
        .field("thisInputEffect", &MainCode_Gameplay::thisInputEffect)
        .field("thisMapManager", &MainCode_Gameplay::thisMapManager)
        .field("thisCountTime", &MainCode_Gameplay::thisCountTime)
        .field("thisCameraManager", &MainCode_Gameplay::thisCameraManager)
        .field("thisCharacter", &MainCode_Gameplay::thisCharacter)
        .field("objMainbook", &MainCode_Gameplay::objMainbook)
        .method("CharacterMoveLeft", &MainCode_Gameplay::CharacterMoveLeft)
        .method("CharacterMoveRight", &MainCode_Gameplay::CharacterMoveRight)
        .method("CharacterStop", &MainCode_Gameplay::CharacterStop)
        .note(HouseRule::thing().notebook("thisCollectionItemUI.thisMainBookData"));
}

void RegisterExplorationTypes(engine::TypeRegistry& r) {
    using CAMERA = KindOfCamera::KIND_OF_CAMERA;
    r.enumeration<CAMERA>("KindOfCamera::KIND_OF_CAMERA",
                          {{"character_room_camera", CAMERA::character_room_camera},
                           {"puzzle_room_camera", CAMERA::puzzle_room_camera},
                           {"zoom_item_camera", CAMERA::zoom_item_camera},
                           {"main_book", CAMERA::main_book},
                           {"other", CAMERA::other}});
    using UI = GameplayUI::KIND_OF_UI;
    r.enumeration<UI>("MainCode_Gameplay::GameplayUI::KIND_OF_UI",
                      {{"normal_room", UI::normal_room},
                       {"item_zoom", UI::item_zoom},
                       {"puzzle_room", UI::puzzle_room},
                       {"show_mainbook", UI::show_mainbook}});
    using STATUS = Character::STATUS;
    r.enumeration<STATUS>("Character::STATUS", {{"move_left", STATUS::move_left},
                                                {"move_right", STATUS::move_right},
                                                {"idle", STATUS::idle}});

    // --- rooms, cameras, character ---
    r.component<KindOfCamera>("KindOfCamera");
    r.component<PasswordBase>("PasswordBase");
    r.component<Room>("Room");
    r.component<PuzzleRoom, Room>("PuzzleRoom");
    r.component<TheRoomManager>("TheRoomManager");
    r.component<Character>("Character");
    r.component<ButtonControllerCharacter>("ButtonControllerCharacter");
    r.component<MoveCamera>("MoveCamera");
    r.component<RoomEdgeSign>("RoomEdgeSign");

    // --- tappable items ---
    r.record<ItemCameraControl>("Item::ItemCameraControl", [](auto& t) {
        t.field("thisItemCamera", &ItemCameraControl::thisItemCamera);
    });
    r.component<Item>("Item");
    r.component<TapRemark>("TapRemark");

    // --- the gameplay controller and the notebook ---
    r.record<GameplayUI>("MainCode_Gameplay::GameplayUI", [](auto& t) {
        t.field("buSetting", &GameplayUI::buSetting)
            .field("buHint", &GameplayUI::buHint)
            .field("buExitFromItemCamera", &GameplayUI::buExitFromItemCamera)
            .field("buMap", &GameplayUI::buMap)
            .field("buCharacterMoveLeft", &GameplayUI::buCharacterMoveLeft)
            .field("buCharacterMoveRight", &GameplayUI::buCharacterMoveRight)
            .field("buExitFromRoomPuzzle", &GameplayUI::buExitFromRoomPuzzle)
            .field("buSkipPuzzle", &GameplayUI::buSkipPuzzle)
            .field("buResetPuzzle", &GameplayUI::buResetPuzzle)
            .field("buHideMainbook", &GameplayUI::buHideMainbook)
            .field("LIST_UI_NORMAL_ROOM", &GameplayUI::LIST_UI_NORMAL_ROOM)
            .field("LIST_UI_PUZZLE_ROOM", &GameplayUI::LIST_UI_PUZZLE_ROOM)
            .field("LIST_UI_MAINBOOK", &GameplayUI::LIST_UI_MAINBOOK)
            .field("LIST_UI_ZOOM_ITEM", &GameplayUI::LIST_UI_ZOOM_ITEM)
            .field("thisCurrentPassword", &GameplayUI::thisCurrentPassword)
            .field("_kindOfUI", &GameplayUI::_kindOfUI)
            .field("objUI", &GameplayUI::objUI);
    });
    r.record<CameraManager>("MainCode_Gameplay::CameraManager", [](auto& t) {
        t.field("thisZoomItemCamera", &CameraManager::thisZoomItemCamera)
            .field("thisNormalRoomCamera", &CameraManager::thisNormalRoomCamera)
            .field("thisPuzzleRoomCamera", &CameraManager::thisPuzzleRoomCamera)
            .field("thisMainBookCamera", &CameraManager::thisMainBookCamera);
    });
    r.record<CollectionItemUI>("MainCode_Gameplay::CollectionItemUI", [](auto& t) {
        t.field("thisMainBookData", &CollectionItemUI::thisMainBookData)
            .field("objTrackButtonSample", &CollectionItemUI::objTrackButtonSample)
            .field("tranTrackButtonParent", &CollectionItemUI::tranTrackButtonParent)
            .field("LIST_COLLECTION_ITEM_BUTTON", &CollectionItemUI::LIST_COLLECTION_ITEM_BUTTON)
            .field("vButtonStep", &CollectionItemUI::vButtonStep)
            .field("vRowStep", &CollectionItemUI::vRowStep)
            .field("iButtonsPerRow", &CollectionItemUI::iButtonsPerRow)
            .field("buPage", &CollectionItemUI::buPage)
            .field("txtPage", &CollectionItemUI::txtPage);
    });
    r.record<NoteText>("MainCode_Gameplay::NoteText", [](auto& t) {
        t.field("objBoard", &NoteText::objBoard).field("txtContent", &NoteText::txtContent);
    });
    r.record<InputEffect>("MainCode_Gameplay::InputEffect", [](auto& t) {
        t.field("objEffect", &InputEffect::objEffect)
            .field("tranParent", &InputEffect::tranParent)
            .field("ListObj", &InputEffect::ListObj)
            .field("iTotal", &InputEffect::iTotal)
            .field("objCurrent", &InputEffect::objCurrent);
    });
    r.record<ButtonRoom>("MainCode_Gameplay::MapManager::ButtonRoom", [](auto& t) {
        t.field("thisRoom", &ButtonRoom::thisRoom)
            .field("buRoom", &ButtonRoom::buRoom)
            .field("objChoosing", &ButtonRoom::objChoosing)
            .field("objLock", &ButtonRoom::objLock);
    });
    r.record<MapManager>("MainCode_Gameplay::MapManager", [](auto& t) {
        t.field("objMap", &MapManager::objMap)
            .field("buExitMap", &MapManager::buExitMap)
            .field("LIST_ROOM", &MapManager::LIST_ROOM)
            .field("auLoadRoom", &MapManager::auLoadRoom);
    });
    r.record<CountTime>("MainCode_Gameplay::CountTime", [](auto& t) {
        t.field("iCountTime", &CountTime::iCountTime)
            .field("fSetTimeToStop", &CountTime::fSetTimeToStop)
            .field("isInGame", &CountTime::isInGame);
    });
    r.component<MainCode_Gameplay>("MainCode_Gameplay");
    r.component<Mainbook>("Mainbook");
    r.component<NotebookPage>("NotebookPage");

    // Tappable objects that work with items (the item types themselves come first).
    r.component<ItemPartManager, Item>("ItemPartManager");
    r.component<ItemToGoToRoom>("ItemToGoToRoom");
}

}  // namespace game
