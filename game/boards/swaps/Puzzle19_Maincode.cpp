/*
 * Supplies the flower side of the shared swap logic: the pots stay where they are and only their
 * numbers trade places.
 */
#include "game/boards/swaps/Puzzle19_Maincode.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle19_Maincode::CheckFinish() {
    if (All(LIST_FLOWER, [](const Puzzle19_Flower& p) { return p.isCorrect(); })) UNLOCKED(true);
}

void Puzzle19_Maincode::Exchange(Puzzle19_Flower& _first, Puzzle19_Flower& _second) {
    // Saved because the next line overwrites it: pots holding 2 and 5 end with 5 and 2, where
    // without the copy both would hold 5.
    const int flower = _first.iFLOWER();
    _first.iFLOWER(_second.iFLOWER());
    _second.iFLOWER(flower);
    scenery::PlayClip(auMove);
}

void Puzzle19_Maincode::Reflect(engine::TypeBuilder<Puzzle19_Maincode>& t) {
    t.field("LIST_FLOWER", &Puzzle19_Maincode::LIST_FLOWER)
        .field("thisPot1", &Puzzle19_Maincode::thisPiece1)
        .field("thisPot2", &Puzzle19_Maincode::thisPiece2)
        .field("auClick", &Puzzle19_Maincode::auTouch)
        .field("auMove", &Puzzle19_Maincode::auMove)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
