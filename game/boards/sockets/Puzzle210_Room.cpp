#include "game/boards/sockets/Puzzle210_Room.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/puzzles/EveryPiece.hpp"
#include "game/scenery/PasswordDriven.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
// Five sticks would take 5 * 0.8 s to strike and 5 * 0.2 s to return, so CheckFinish would run
// about 6 s after the press, start delay included.
constexpr float kStartDelay = 1.0f;
constexpr float kStrikeGap = 0.8f;
constexpr float kReturnGap = 0.2f;
}  // namespace

void Puzzle210_Room::PlayBell(int _index) {
    // The index comes from the bar's own positions, so it may exceed the clips; such a strike is
    // silent.
    if (_index < 0 || _index >= static_cast<int>(LIST_AUDIO_BELL.size())) return;
    // The tune is the answer: each bell's clip has its words in the caption table.
    scenery::PlayClip(LIST_AUDIO_BELL[_index]);
}

void Puzzle210_Room::SetUp() {
    if (engine::GameObject* cabinet = objMainCabinet.get()) cabinet->setActive(UNLOCKED());
}

void Puzzle210_Room::OnEnable() {
    if (scenery::IsSettled()) scenery::PlayClip(auBellMusic);
    ResetPuzzle();
}

void Puzzle210_Room::OnDisable() {
    // A start still pending would otherwise fire while the view is closed.
    ResetPuzzle();
}

void Puzzle210_Room::Update() {
    if (!world().input().pointerDown()) return;
    if (!IS_TAKING_INPUT() || isPlaying || !IsSolved(thisPuzzle210)) return;
    const engine::GameObject* under = GetObjUnderPointer();
    if (under == nullptr || under != objSwitch.get()) return;
    isPlaying = true;
    if (engine::Animator* animator = aniSwitch.get()) {
        // Rebind puts the animator back to its initial state, so the trigger plays from there on
        // each press.
        animator->Rebind();
        animator->SetTrigger("play");
    }
    CancelInvoke(&Puzzle210_Room::StartStrikers);
    Invoke(&Puzzle210_Room::StartStrikers, kStartDelay);
}

void Puzzle210_Room::StartStrikers() {
    StopRoutine(run);
    run = StartRoutine(StrikerRun());
}

engine::Routine Puzzle210_Room::StrikerRun() {
    for (std::size_t i = 0; i < LIST_STICK.size(); ++i) {
        if (Puzzle210_Stick* stick = LIST_STICK[i].get()) stick->IS_STICK(true);
        // The index is read at the moment of the strike, so a bar that snaps elsewhere during the
        // run sounds its new note. Sticks beyond the last bar strike without a bell.
        if (i < LIST_BAR.size())
            if (const Puzzle210_Bar* bar = LIST_BAR[i].get()) PlayBell(bar->iIndexPos);
        co_await engine::WaitSeconds{kStrikeGap};
    }
    for (const auto& entry : LIST_STICK) {
        co_await engine::WaitSeconds{kReturnGap};
        if (Puzzle210_Stick* stick = entry.get()) stick->IS_STICK(false);
    }
    // Cleared before the check, so a wrong arrangement can be tried again.
    isPlaying = false;
    CheckFinish();
}

void Puzzle210_Room::CheckFinish() {
    if (!EveryPiece(LIST_BAR, [](const Puzzle210_Bar& b) { return b.isCorrectPos(); })) return;
    scenery::PlayClip(auBellMusic);
    UNLOCKED(true);
    if (engine::GameObject* cabinet = objMainCabinet.get()) cabinet->setActive(true);
}

void Puzzle210_Room::SetFinish() {
    if (engine::GameObject* cabinet = objMainCabinet.get()) cabinet->setActive(true);
}

void Puzzle210_Room::ResetPuzzle() {
    if (engine::Animator* animator = aniSwitch.get()) animator->Rebind();
    isPlaying = false;
    StopRoutine(run);
    CancelInvoke(&Puzzle210_Room::StartStrikers);
    for (const auto& entry : LIST_STICK)
        if (Puzzle210_Stick* stick = entry.get()) stick->IS_STICK(false);
}

void Puzzle210_Room::Reflect(engine::TypeBuilder<Puzzle210_Room>& t) {
    t.field("auBellMusic", &Puzzle210_Room::auBellMusic)
        .field("LIST_AUDIO_BELL", &Puzzle210_Room::LIST_AUDIO_BELL)
        .field("LIST_BAR", &Puzzle210_Room::LIST_BAR)
        .field("LIST_STICK", &Puzzle210_Room::LIST_STICK)
        .field("thisPuzzle210", &Puzzle210_Room::thisPuzzle210)
        .field("objSwitch", &Puzzle210_Room::objSwitch)
        .field("aniSwitch", &Puzzle210_Room::aniSwitch)
        .field("objMainCabinet", &Puzzle210_Room::objMainCabinet)
        .field("isPlaying", &Puzzle210_Room::isPlaying)
        // Its need for the gem windows is not told: the chimes can be skipped, which opens
        // the drawer without them.
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
