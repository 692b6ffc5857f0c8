#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/numbers/Puzzle314_Number.hpp"

namespace game {

class Puzzle314_Maincode;

// A block of the number grid, whose cells must add up like a line.
class Puzzle314_NumberGroup : public engine::ComponentT<Puzzle314_NumberGroup> {
  public:
    engine::Handle<Puzzle314_Maincode> thisPuzzle;
    std::vector<engine::Handle<Puzzle314_Number>> LIST_NUMBER;

    bool isCorrect() const;
    // Empties every cell that is not a given.
    void Reset();

    static void Reflect(engine::TypeBuilder<Puzzle314_NumberGroup>& t);
};

}  // namespace game
