/*
 * Judges the rings when one of them is let go. If each is close enough to zero the board unlocks
 * and they are set to exactly zero, which SetUp repeats for a board already solved.
 */
#include "game/boards/rotations/Puzzle215_Maincode.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/rotations/Puzzle214_Circle.hpp"
#include "game/core/HouseRule.hpp"
#include "game/puzzles/PuzzleAngles.hpp"

namespace game {

namespace {

// A notch reads home within four degrees either side of XII.
bool Home(int _angle) {
    // The two tests cover both sides of the wrap: 356 and 4 pass, 355 and 5 do not.
    return _angle <= 4 || _angle > 355;
}

}  // namespace

void Puzzle215_Maincode::SetUp() {
    if (UNLOCKED()) RingsHome();
}

void Puzzle215_Maincode::CheckFinish() {
    for (const auto& ring : LIST_CRICLE)
        if (ring && !Home(AngleZ360(&ring->transform()))) return;
    UNLOCKED(true);
    RingsHome();
}

void Puzzle215_Maincode::RingsHome() {
    for (const auto& ring : LIST_CRICLE)
        if (ring) ring->transform().setEulerZ(0.0f);
}

void Puzzle215_Maincode::Reflect(engine::TypeBuilder<Puzzle215_Maincode>& t) {
    t.field("LIST_CRICLE", &Puzzle215_Maincode::LIST_CRICLE).note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
