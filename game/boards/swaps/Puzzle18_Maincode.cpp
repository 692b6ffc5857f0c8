/*
 * Supplies the chess side of the shared swap logic. A swap moves the pieces themselves rather than
 * values they hold, so the result of CheckFinish depends on where they stand at the moment it
 * runs.
 */
#include "game/boards/swaps/Puzzle18_Maincode.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {
// Seconds from a swap to the test. A test made while the pieces are still on their way would find
// them off their squares.
constexpr float kGlideTime = 0.7f;
}  // namespace

void Puzzle18_Maincode::CheckFinish() {
    if (All(LIST_CHESS, [](const Puzzle18_Chess& p) { return p.isCorrectPos(); })) UNLOCKED(true);
}

void Puzzle18_Maincode::Exchange(Puzzle18_Chess& _first, Puzzle18_Chess& _second) {
    // Both targets are read before either piece is told to move, so each gets the place the other
    // held.
    const engine::Vec2 to1 = _second.transform().position().xy();
    const engine::Vec2 to2 = _first.transform().position().xy();
    _first.thisMovingObj.MoveTo(to1);
    _second.thisMovingObj.MoveTo(to2);
    scenery::PlayClip(auMove);
}

void Puzzle18_Maincode::AfterExchange() {
    // CheckFinish is virtual, so the pointer named through Password still runs this board's own
    // test.
    Invoke(&Password::CheckFinish, kGlideTime);
}

void Puzzle18_Maincode::OnFirstChoice() {
    if (PlayFilm* film = thisJumpScareFilm.get()) film->Play();
}

void Puzzle18_Maincode::Reflect(engine::TypeBuilder<Puzzle18_Maincode>& t) {
    t.field("LIST_CHESS", &Puzzle18_Maincode::LIST_CHESS)
        .field("thisChess1", &Puzzle18_Maincode::thisPiece1)
        .field("thisChess2", &Puzzle18_Maincode::thisPiece2)
        .field("auTouch", &Puzzle18_Maincode::auTouch)
        .field("auMove", &Puzzle18_Maincode::auMove)
        .field("thisJumpScareFilm", &Puzzle18_Maincode::thisJumpScareFilm)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
