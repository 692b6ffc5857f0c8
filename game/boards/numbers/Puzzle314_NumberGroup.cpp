/*
 * Judges and empties one block of cells, using the puzzle's own test for the sum.
 */
#include "game/boards/numbers/Puzzle314_NumberGroup.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/numbers/Puzzle314_Maincode.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

bool Puzzle314_NumberGroup::isCorrect() const {
    return Puzzle314_Maincode::CheckCorrectList(LIST_NUMBER);
}

void Puzzle314_NumberGroup::Reset() {
    // Writing 0 through the setter changes the picture together with the digit. Missing cells and
    // givens are passed over.
    for (const auto& cell : LIST_NUMBER)
        if (Puzzle314_Number* n = cell.get(); n != nullptr && !n->isFix) n->iNUMBER(0);
}

void Puzzle314_NumberGroup::Reflect(engine::TypeBuilder<Puzzle314_NumberGroup>& t) {
    t.field("thisPuzzle", &Puzzle314_NumberGroup::thisPuzzle)
        .field("LIST_NUMBER", &Puzzle314_NumberGroup::LIST_NUMBER)
        .note(HouseRule::inert("a block of the number grid"));
}

}  // namespace game
