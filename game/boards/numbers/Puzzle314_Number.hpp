#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

class Puzzle314_Maincode;

// One cell of the number grid. It joins its puzzle's grid when it starts; its first child
// draws its digit.
class Puzzle314_Number : public engine::ComponentT<Puzzle314_Number> {
  public:
    engine::Handle<Puzzle314_Maincode> thisPuzzle;
    // A given: the reset keeps it.
    bool isFix = false;
    int iX = 0;
    int iY = 0;
    // The digit of the grid's answer, shown when the board is solved without being written
    // (a skip, or a board solved in an earlier run).
    int iSolution = 0;
    engine::Handle<engine::SpriteRenderer> thisSpriteRenderder;

    int iNUMBER() const { return iNumber; }
    // Stores the digit and shows its picture.
    void iNUMBER(int _value);

    void Start() override;

    static void Reflect(engine::TypeBuilder<Puzzle314_Number>& t);

  private:
    // 0 is an empty cell.
    int iNumber = 0;
};

}  // namespace game
