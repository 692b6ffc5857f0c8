#include "game/puzzles/Password.hpp"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/exploration/TheRoomManager.hpp"

namespace game {

namespace {

constexpr float kFinishDelay = 1.0f;

bool IsDebugMode() {
    const TheDataManager* data = TheDataManager::GetInstance();
    return data != nullptr && data->eMODE() == TheDataManager::MODE::debug;
}

void PlayOneShot(const engine::Handle<engine::AudioClip>& _clip) {
    if (!_clip) return;
    if (TheAudioManager* audio = TheAudioManager::GetInstance())
        audio->SOUND.PlayOneShot(_clip, 1.0f);
}

}  // namespace

// Debug mode is asked for at each call, so a change of mode shows at once; with no data manager
// only the puzzle's own flag counts.
bool Password::IS_ALLOW_SKIP() const {
    return IsDebugMode() || isAllowSkip;
}

bool Password::IS_ALLOW_RESET() const {
    return IsDebugMode() || isAllowReset;
}

void Password::Awake() {
    const TheDataManager* data = TheDataManager::GetInstance();
    // Written straight to the field, not through UNLOCKED: a puzzle solved earlier must not post
    // its event, play its sound or schedule SetFinish again. Without a data manager it starts
    // locked.
    _isUnlocked =
        data != nullptr && data->PLAYER_DATA.thisTheStatusOfPuzzles.GetUnlocked(strPuzzleId);
    OnCreate();
}

void Password::UNLOCKED(bool _value) {
    if (!_value) return;
    if (_isUnlocked) {
        // Listeners were told once; telling them again would open things twice.
        TheDataManager::DebugLog(strPuzzleId + ": already unlocked");
        return;
    }
    TheDataManager::DebugLog("UNLOCKED");
    Invoke(&Password::SetFinish, kFinishDelay);
    if (isTurnBakPreviousRoomAfterFinish) Invoke(&Password::TurnBackPreviousRoom, kFinishDelay);
    _isUnlocked = true;
    // Also a hint half bought: what is left of it would help with nothing now.
    if (HintData* hint = thisHintData.get(); hint != nullptr && hint->HAS_STEPS_LEFT())
        hint->isSkip(true);
    if (TheDataManager* data = TheDataManager::GetInstance())
        data->PLAYER_DATA.thisTheStatusOfPuzzles.SetUnlock(strPuzzleId, true);
    TheEventManager::PostOnPasswordEvent(TheEventManager::PASSWORD_EVENTS::unlocked, this);
    PlayOneShot(auUnlock);
}

void Password::Skip() {
    if (_isUnlocked) return;
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    UNLOCKED(true);
    if (!LogPuzzleSkip) return;
    // The puzzle is already unlocked and saved here, so a throwing report costs only a log line.
    // The second handler takes what does not derive from std::exception.
    try {
        LogPuzzleSkip(strPuzzleId);
    } catch (const std::exception& e) {
        spdlog::warn("puzzle-skip report failed: {}", e.what());
    } catch (...) {
        spdlog::warn("puzzle-skip report failed");
    }
}

void Password::ResetPuzzle() {
    const MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    if (gameplay == nullptr || !gameplay->thisCountTime.isInGame) return;
    PlayOneShot(auReset);
}

engine::GameObject* Password::GetObjUnderPointer() {
    if (RaycastUIRemover::isTouchedUI(world())) return nullptr;
    return thisRaycastClicker.GetObjCollider(thisRoomCamera.get(),
                                             world().input().pointerPosition());
}

void Password::TurnBackPreviousRoom() {
    TheRoomManager* rooms = TheRoomManager::GetInstance();
    if (rooms == nullptr) return;
    if (Room* previous = rooms->PREVIOUS_ROOM()) rooms->Load(previous);
}

// The solved flag is not among the fields, since Awake takes it from the player record.
void Password::Reflect(engine::TypeBuilder<Password>& t) {
    t.field("strPuzzleId", &Password::strPuzzleId)
        .field("isAllowSkip", &Password::isAllowSkip)
        .field("isAllowReset", &Password::isAllowReset)
        .field("thisRoomCamera", &Password::thisRoomCamera)
        .field("isTurnBakPreviousRoomAfterFinish", &Password::isTurnBakPreviousRoomAfterFinish)
        .field("auUnlock", &Password::auUnlock)
        .field("auReset", &Password::auReset)
        .field("thisHintData", &Password::thisHintData)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
