/*
 * Swaps and judges domino halves by value. The pairs in thisGroupDominos stay fixed while an
 * exchange trades values between halves, and each half then fetches its new picture through
 * GetDominoSpr.
 */
#include "game/boards/swaps/Puzzle26_Maincode.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

bool Puzzle26_Maincode::GroupDomino::isCorrect() const {
    const Puzzle26_Domino* a = thisDomino1.get();
    const Puzzle26_Domino* b = thisDomino2.get();
    // A pair asking for 3 accepts 5 and 2 or 2 and 5, but not 5 and 3. A pair that lacks a half is
    // never correct, which keeps the board locked.
    return a != nullptr && b != nullptr &&
           std::abs(a->iDOMINO_VALUE() - b->iDOMINO_VALUE()) == iRequestValue;
}

engine::Handle<engine::Sprite> Puzzle26_Maincode::GetDominoSpr(int _value) const {
    // The first entry with the value wins, so a later duplicate is never shown.
    for (const DominoSprite& entry : LIST_DOMINO_SPRITE)
        if (entry.iValue == _value) return entry.sprDomino;
    return {};
}

void Puzzle26_Maincode::CheckFinish() {
    if (std::all_of(thisGroupDominos.begin(), thisGroupDominos.end(),
                    [](const GroupDomino& g) { return g.isCorrect(); }))
        UNLOCKED(true);
}

void Puzzle26_Maincode::Exchange(Puzzle26_Domino& _first, Puzzle26_Domino& _second) {
    // Kept because the next line overwrites it: 1 and 4 become 4 and 1.
    const int value = _first.iDOMINO_VALUE();
    _first.iDOMINO_VALUE(_second.iDOMINO_VALUE());
    _second.iDOMINO_VALUE(value);
    scenery::PlayClip(auChange);
}

void Puzzle26_Maincode::Reflect(engine::TypeBuilder<Puzzle26_Maincode>& t) {
    t.field("LIST_DOMINO_SPRITE", &Puzzle26_Maincode::LIST_DOMINO_SPRITE)
        .field("thisDomino1", &Puzzle26_Maincode::thisPiece1)
        .field("thisDomino2", &Puzzle26_Maincode::thisPiece2)
        .field("thisGroupDominos", &Puzzle26_Maincode::thisGroupDominos)
        .field("auTouch", &Puzzle26_Maincode::auTouch)
        .field("auChange", &Puzzle26_Maincode::auChange)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
