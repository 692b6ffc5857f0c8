#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/core/MySingleton.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/exploration/KindOfCamera.hpp"
#include "game/exploration/PasswordBase.hpp"
#include "game/items/CollectionItemUI.hpp"
#include "game/items/ItemScreen.hpp"

namespace game {

class Character;
class Room;

// The controller of the gameplay scene: which button set is in front, which camera shows,
// the inventory bar, the note board, the tap effects, the map of rooms and the settle time.
// It is the screen the items show on.
class MainCode_Gameplay : public MySingleton<MainCode_Gameplay>, public ItemScreen {
  public:
    // The on-screen controls: one set per kind of screen.
    class GameplayUI {
      public:
        enum class KIND_OF_UI : int {
            normal_room = 0,
            item_zoom = 1,
            puzzle_room = 2,
            show_mainbook = 3
        };

        engine::Handle<engine::Button> buSetting;
        engine::Handle<engine::Button> buHint;
        engine::Handle<engine::Button> buExitFromItemCamera;
        engine::Handle<engine::Button> buMap;
        engine::Handle<engine::Button> buCharacterMoveLeft;
        engine::Handle<engine::Button> buCharacterMoveRight;
        engine::Handle<engine::Button> buExitFromRoomPuzzle;
        engine::Handle<engine::Button> buSkipPuzzle;
        engine::Handle<engine::Button> buResetPuzzle;
        engine::Handle<engine::Button> buHideMainbook;
        std::vector<engine::Handle<engine::GameObject>> LIST_UI_NORMAL_ROOM;
        std::vector<engine::Handle<engine::GameObject>> LIST_UI_PUZZLE_ROOM;
        std::vector<engine::Handle<engine::GameObject>> LIST_UI_MAINBOOK;
        std::vector<engine::Handle<engine::GameObject>> LIST_UI_ZOOM_ITEM;
        // The puzzle of the last puzzle room entered.
        engine::Handle<PasswordBase> thisCurrentPassword;
        KIND_OF_UI _kindOfUI = KIND_OF_UI::normal_room;
        // The root of the gameplay controls.
        engine::Handle<engine::GameObject> objUI;

        // The skip popup installs this to learn which puzzle it is to skip.
        static inline std::function<void(PasswordBase*)> SetPasswordToSkip;

        KIND_OF_UI eKIND_OF_UI() const { return _kindOfUI; }
        // Stores the kind and shows its button set.
        void eKIND_OF_UI(KIND_OF_UI _kind);
        bool UI_ACTIVE() const;
        void UI_ACTIVE(bool _active);

        static void ActiveUI(const std::vector<engine::Handle<engine::GameObject>>& _list,
                             bool _active);
        void ShowMainbook();
        // The click handler of the eight screen buttons.
        void SetButton(engine::Button* _button);
        void Start();
        void HandleRoomEvent(TheEventManager::ROOM_EVENTS _event, Room* _room);
        // A puzzle solved or skipped in its view takes its Skip button away at once.
        void HandlePasswordEvent(TheEventManager::PASSWORD_EVENTS _event, Password* _password);

      private:
        void Listen(const engine::Handle<engine::Button>& _button);
    };

    // The last camera of each kind that was made active.
    class CameraManager {
      public:
        engine::Handle<KindOfCamera> thisZoomItemCamera;
        engine::Handle<KindOfCamera> thisNormalRoomCamera;
        engine::Handle<KindOfCamera> thisPuzzleRoomCamera;
        engine::Handle<KindOfCamera> thisMainBookCamera;

        // The first active of notebook, puzzle, zoom and room camera.
        KindOfCamera* GetCurrentActiveCamera() const;
        void ActiveCamera(KindOfCamera* _camera);
        // Falls back to the camera still in front.
        void InactiveCamera(KindOfCamera* _camera);
        void HideZoomItemCamera();
        void HandleRoomEvent(TheEventManager::ROOM_EVENTS _event, Room* _room);

      private:
        void CloseOtherZoomCamera(KindOfCamera* _camera);
    };

    // The one-line board over the scene.
    class NoteText {
      public:
        engine::Handle<engine::GameObject> objBoard;
        engine::Handle<engine::Text> txtContent;

        // Restarts the board's showing even when it is already shown.
        void ShowContenct(const std::string& _text);
        void ShowCabinLocked() { ShowContenct(LockedNote()); }
        // What a locked thing says, in the player's language.
        static std::string LockedNote();
    };

    // A pool of tap effects that grows when every effect is in use and never shrinks. An
    // effect hides itself when it has played.
    class InputEffect {
      public:
        engine::Handle<engine::GameObject> objEffect;
        engine::Handle<engine::Transform> tranParent;
        std::vector<engine::Handle<engine::GameObject>> ListObj;
        int iTotal = 5;
        engine::Handle<engine::GameObject> objCurrent;

        // The first idle effect, or a new one.
        engine::GameObject* Get();
        void SetEffect(engine::Vec2 _pos, float _scale);
        void Fill();

      private:
        engine::GameObject* Make();
    };

    // The map of rooms: entered rooms can be chosen, the current and locked ones cannot.
    class MapManager {
      public:
        class ButtonRoom {
          public:
            engine::Handle<Room> thisRoom;
            engine::Handle<engine::Button> buRoom;
            // The button's children "red" (current room) and "lock".
            engine::Handle<engine::GameObject> objChoosing;
            engine::Handle<engine::GameObject> objLock;

            bool isUnlockedRoom() const;
            void Init();
            void UpdateState();
            void Load();
        };

        engine::Handle<engine::GameObject> objMap;
        engine::Handle<engine::Button> buExitMap;
        std::vector<ButtonRoom> LIST_ROOM;
        engine::Handle<engine::AudioClip> auLoadRoom;

        bool ACTIVE() const;
        void ACTIVE(bool _active);
        void PlaySoundLoadRoom();
        void Start();
    };

    // The first seconds of the scene, during which its set-up is not taken for the player's
    // actions.
    class CountTime {
      public:
        // Seconds counted so far.
        float iCountTime = 0.0f;
        // Must be above 0.
        float fSetTimeToStop = 1.0f;
        bool isInGame = false;

        void Advance(float _deltaTime);
    };

    using CollectionItemUI = game::CollectionItemUI;

    engine::Handle<engine::AudioClip> auStarting;
    GameplayUI thisGameplayUI;
    CollectionItemUI thisCollectionItemUI;
    NoteText thisNoteText;
    InputEffect thisInputEffect;
    MapManager thisMapManager;
    CountTime thisCountTime;
    CameraManager thisCameraManager;
    engine::Handle<Character> thisCharacter;
    engine::Handle<engine::GameObject> objMainbook;

    Character* CURRENT_CHARACTER() const;
    void CURRENT_CHARACTER(Character* _character);

    void CharacterMoveLeft();
    void CharacterMoveRight();
    void CharacterStop();

    void HandleRoomEvent(TheEventManager::ROOM_EVENTS _event, Room* _room);

    // Something lies over the room: a popup, the map, the notebook or a close-up. The
    // walking keys do nothing then.
    bool IsRoomCovered() const;
    // The back key closes what is on top, as its own close button would: the map, else the
    // notebook, a puzzle view or a close-up. Popups are closed by the popup manager.
    void HandleBackKey();

    CollectionItemUI& InventoryBar() override { return thisCollectionItemUI; }
    void ShowItemName(const std::string& _name) override { thisNoteText.ShowContenct(_name); }
    void ShowMainbook() override { thisGameplayUI.ShowMainbook(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<MainCode_Gameplay>& t);

  private:
    Subscriptions subscriptions;
};

}  // namespace game
