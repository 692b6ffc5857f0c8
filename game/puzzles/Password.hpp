#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/camera.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/HintData.hpp"
#include "game/exploration/PasswordBase.hpp"
#include "game/exploration/RaycastClicker.hpp"

namespace game {

// The base of every puzzle and combination lock. It owns what they share: the id, the solved
// state kept in the player record, the unlock sequence, skipping and the reset sound. A
// puzzle class adds only its board: SetUp to lay it out, its own Update to read the pointer
// while IS_TAKING_INPUT, CheckFinish to test the win and write UNLOCKED(true), SetFinish to
// show the solved board, and ResetPuzzle when it can be reset.
class Password : public engine::ComponentT<Password, PasswordBase> {
  public:
    // The key of the solved state; by convention the name of the puzzle's object.
    std::string strPuzzleId;
    bool isAllowSkip = false;
    bool isAllowReset = false;
    // The puzzle room's camera; the room hands it over when it is authored.
    engine::Handle<engine::Camera> thisRoomCamera;
    bool isTurnBakPreviousRoomAfterFinish = false;
    engine::Handle<engine::AudioClip> auUnlock;
    engine::Handle<engine::AudioClip> auReset;
    engine::Handle<HintData> thisHintData;

    // Told of every skip with the puzzle's id; the analytics service installs it. A failure
    // inside it never stops the skip.
    static inline std::function<void(std::string_view)> LogPuzzleSkip;

    // Debug mode offers both buttons for every puzzle.
    bool IS_ALLOW_SKIP() const override;
    bool IS_ALLOW_RESET() const override;
    bool isUnlocked() const override { return _isUnlocked; }

    bool UNLOCKED() const { return _isUnlocked; }
    // True runs the unlock sequence once: a solved puzzle stays solved and a second unlock
    // is ignored. False does nothing.
    void UNLOCKED(bool _value);

    // Loads the solved state, then runs the class's own creation work (OnCreate).
    void Awake() final;
    void Start() final { SetUp(); }

    // Once, before the puzzle's first frame.
    virtual void SetUp() {}
    // Tests the win; writes UNLOCKED(true) when it holds. May be scheduled with Invoke.
    virtual void CheckFinish() {}
    // Shows the solved board; the unlock sequence calls it one second after unlocking.
    virtual void SetFinish() {}
    // Unlocks without solving: the skip popup calls it once paid.
    void Skip() final;
    // The base plays the reset sound once the gameplay scene has settled. A class that can
    // put its board back overrides it (and may call this for the sound).
    void ResetPuzzle() override;
    void AddCamera(engine::Camera* _camera) override { thisRoomCamera = _camera; }
    const std::string& PUZZLE_ID() const override { return strPuzzleId; }
    // Authoring: the id becomes the object's name.
    void RegPuzzleID() { strPuzzleId = gameObject().name(); }

    static void Reflect(engine::TypeBuilder<Password>& t);

  protected:
    // The class's own work at creation, after the solved state is loaded.
    virtual void OnCreate() {}
    // Locked, so the board follows the pointer.
    bool IS_TAKING_INPUT() const { return !_isUnlocked; }
    // The object under the pointer through the room's camera, or none; none over the
    // interface, so a press on a button never moves a piece.
    engine::GameObject* GetObjUnderPointer();

    // Finds the scene object under the pointer.
    RaycastClicker thisRaycastClicker;

  private:
    void TurnBackPreviousRoom();

    bool _isUnlocked = false;
};

}  // namespace game
