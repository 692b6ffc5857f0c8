/*
 * Plays a tapping order on a set of swings. A press that lands on a swing takes the next place in
 * the order, flips that swing and hands the verdict to Judge. A wrong verdict comes back through
 * ThrowBack as ResetPuzzle, half a second later.
 */
#include "game/boards/sequences/Puzzle22_Maincode.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
// Long enough to see the wrong swing move.
constexpr float kWrongSwingShown = 0.5f;
}  // namespace

void Puzzle22_Maincode::Press(engine::GameObject* _under) {
    Puzzle22_Swing* swing = _under != nullptr ? _under->getComponent<Puzzle22_Swing>() : nullptr;
    if (swing == nullptr) return;
    // Counted after the null test, so a tap beside the swings costs no place. The first tap gets 0
    // and is compared with LIST_CORRECT_SWING[0].
    const std::size_t at = NextPlace();
    swing->IS_CHOOSING(!swing->IS_CHOOSING());
    scenery::PlayClip(auTouch);
    Judge(at < LIST_CORRECT_SWING.size() && LIST_CORRECT_SWING[at].get() == swing,
          kWrongSwingShown);
}

void Puzzle22_Maincode::ResetPuzzle() {
    Password::ResetPuzzle();
    StartOver();
    for (const auto& swing : LIST_CORRECT_SWING)
        if (swing) swing->IS_CHOOSING(false);
}

void Puzzle22_Maincode::Reflect(engine::TypeBuilder<Puzzle22_Maincode>& t) {
    t.field("LIST_CORRECT_SWING", &Puzzle22_Maincode::LIST_CORRECT_SWING)
        .field("auTouch", &Puzzle22_Maincode::auTouch)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
