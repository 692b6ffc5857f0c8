/*
 * Runs a board of tiles turned a quarter per tap, with a sound and an optional film on the tap.
 * The win check is scheduled for just after the turn and put off through thisStillCheck if a tile
 * is still moving; Update then runs it once the turner stops.
 */
#include "game/boards/rotations/Puzzle212_Maincode.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {

// Just after a quarter turn has eased in.
constexpr float kCheckDelay = 0.32f;

}  // namespace

void Puzzle212_Maincode::SetUp() {
    LayTiles(thisRotateObj, LIST_PEICES, UNLOCKED());
}

void Puzzle212_Maincode::Update() {
    thisRotateObj.Advance();
    if (thisStillCheck.Due(thisRotateObj)) CheckFinish();
    if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
    engine::Transform* tile = PieceOf(LIST_PEICES, GetObjUnderPointer());
    if (tile == nullptr) return;
    scenery::PlayClip(auTouch);
    thisRotateObj.Rotate(tile, true);
    if (PlayFilm* scare = thisJumpscare.get()) scare->Play();
    // Earlier checks are not cancelled, so quick taps may each bring one; one that lands in
    // mid-turn is held back by Defer.
    Invoke(&Password::CheckFinish, kCheckDelay);
}

void Puzzle212_Maincode::CheckFinish() {
    if (thisStillCheck.Defer(thisRotateObj)) return;
    // Whole degrees below 1 leave only 0, so a tile at 90 fails.
    if (EveryTileBelow(LIST_PEICES, 1)) UNLOCKED(true);
}

void Puzzle212_Maincode::Reflect(engine::TypeBuilder<Puzzle212_Maincode>& t) {
    t.field("LIST_PEICES", &Puzzle212_Maincode::LIST_PEICES)
        .field("thisRotateObj", &Puzzle212_Maincode::thisRotateObj)
        .field("auTouch", &Puzzle212_Maincode::auTouch)
        .field("thisJumpscare", &Puzzle212_Maincode::thisJumpscare)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
