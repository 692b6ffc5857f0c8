/*
 * Stores a domino half's value and asks the board for the picture to show. Start and the board's
 * exchanges use the same setter, so value and picture change together.
 */
#include "game/boards/swaps/Puzzle26_Domino.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/swaps/Puzzle26_Maincode.hpp"
#include "game/boards/swaps/SwapPuzzle.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle26_Domino::isCHOOSE(bool _chosen) {
    TintChosen(thisSpriter.get(), _chosen);
}

void Puzzle26_Domino::iDOMINO_VALUE(int _value) {
    // Set before the handles are tested, so the value counts even when a missing renderer or board
    // leaves the picture as it was.
    iDominoValue = _value;
    engine::SpriteRenderer* face = thisSpriter.get();
    const Puzzle26_Maincode* board = thisPuzzle.get();
    if (face != nullptr && board != nullptr) face->sprite = board->GetDominoSpr(_value);
}

void Puzzle26_Domino::Start() {
    // Must come first, since the setter below draws the starting picture through this renderer.
    thisSpriter = getComponent<engine::SpriteRenderer>();
    iDOMINO_VALUE(iOrininalValue);
}

void Puzzle26_Domino::Reflect(engine::TypeBuilder<Puzzle26_Domino>& t) {
    t.field("thisPuzzle", &Puzzle26_Domino::thisPuzzle)
        .field("iOrininalValue", &Puzzle26_Domino::iOrininalValue)
        .note(HouseRule::inert("a tile of the domino puzzle"));
}

}  // namespace game
