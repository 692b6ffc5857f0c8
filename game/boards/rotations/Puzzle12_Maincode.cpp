/*
 * Runs a board of tiles that turn one step per tap. Each frame first moves the turn in progress
 * on, then reruns a check that had been put off, and only then reads a new press. A tap does not
 * judge the board itself: it schedules CheckFinish, which puts itself off while the turner is
 * still moving, so the tiles are judged at rest.
 */
#include "game/boards/rotations/Puzzle12_Maincode.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {

constexpr float kCheckDelay = 1.0f;
// Below this many degrees a tile counts as upright.
constexpr int kUpright = 4;

}  // namespace

void Puzzle12_Maincode::SetUp() {
    LayTiles(thisRotateObj, LIST_PIECES, UNLOCKED());
}

void Puzzle12_Maincode::Update() {
    thisRotateObj.Advance();
    if (thisStillCheck.Due(thisRotateObj)) CheckFinish();
    if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
    engine::Transform* tile = PieceOf(LIST_PIECES, GetObjUnderPointer());
    if (tile == nullptr) return;
    thisRotateObj.Rotate(tile, true);
    // A turning tile sweeps over its neighbours: it goes in front of them.
    for (const auto& other : LIST_PIECES) {
        if (!other) continue;
        engine::Vec3 p = other->position();
        p.z = other.get() == tile ? -1.0f : 0.0f;
        other->setPosition(p);
    }
    // Dropping the pending check makes the wait count from the newest tap: taps at 0 and 0.6
    // seconds lead to one check at 1.6.
    CancelInvoke(&Password::CheckFinish);
    Invoke(&Password::CheckFinish, kCheckDelay);
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
}

void Puzzle12_Maincode::CheckFinish() {
    if (thisStillCheck.Defer(thisRotateObj)) return;
    if (EveryTileBelow(LIST_PIECES, kUpright)) UNLOCKED(true);
}

void Puzzle12_Maincode::Reflect(engine::TypeBuilder<Puzzle12_Maincode>& t) {
    t.field("LIST_PIECES", &Puzzle12_Maincode::LIST_PIECES)
        .field("thisRotateObj", &Puzzle12_Maincode::thisRotateObj)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
