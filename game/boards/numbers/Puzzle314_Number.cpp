/*
 * Holds one grid cell's digit and keeps the picture in step with it. At start the cell finds its
 * digit's renderer and joins the puzzle's grid; later writes go through the setter, which asks the
 * puzzle for the picture.
 */
#include "game/boards/numbers/Puzzle314_Number.hpp"

#include "engine/core/game_object.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/numbers/Puzzle314_Maincode.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle314_Number::iNUMBER(int _value) {
    iNumber = _value;
    Puzzle314_Maincode* puzzle = thisPuzzle.get();
    // The digit is already stored here, so without a renderer or a puzzle only the picture stays
    // behind.
    if (engine::SpriteRenderer* digit = thisSpriteRenderder.get(); digit != nullptr && puzzle)
        digit->sprite = puzzle->GetNumberSprite(_value);
}

void Puzzle314_Number::Start() {
    // The picture stays as the scene drew it: givens show their digit, the rest are empty.
    if (engine::GameObject* first = gameObject().child(0))
        thisSpriteRenderder = first->getComponent<engine::SpriteRenderer>();
    // The grid takes the cell at its iX and iY, so both must be set before this runs.
    if (Puzzle314_Maincode* puzzle = thisPuzzle.get()) puzzle->AddNumber(this);
}

void Puzzle314_Number::Reflect(engine::TypeBuilder<Puzzle314_Number>& t) {
    t.field("thisPuzzle", &Puzzle314_Number::thisPuzzle)
        .field("isFix", &Puzzle314_Number::isFix)
        .field("iNumber", &Puzzle314_Number::iNumber)
        .field("iX", &Puzzle314_Number::iX)
        .field("iY", &Puzzle314_Number::iY)
        .field("iSolution", &Puzzle314_Number::iSolution)
        .field("thisSpriteRenderder", &Puzzle314_Number::thisSpriteRenderder)
        .note(HouseRule::inert("a cell of the number grid"));
}

}  // namespace game
