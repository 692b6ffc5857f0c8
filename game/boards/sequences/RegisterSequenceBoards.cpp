/*
 * Enters the sequence boards and the swing component in the type registry under their class names.
 */
#include "game/boards/sequences/RegisterSequenceBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/sequences/Puzzle11Maincode.hpp"
#include "game/boards/sequences/Puzzle13_Maincode.hpp"
#include "game/boards/sequences/Puzzle22_Maincode.hpp"
#include "game/boards/sequences/Puzzle22_Swing.hpp"

namespace game {

void RegisterSequenceBoards(engine::TypeRegistry& r) {
    r.component<Puzzle11Maincode, Password>("Puzzle11Maincode");
    r.component<Puzzle13_Maincode, Password>("Puzzle13_Maincode");
    r.component<Puzzle22_Swing>("Puzzle22_Swing");
    // Password is given as the base, though the class reaches it through SequencePuzzle, which
    // gets no entry here.
    r.component<Puzzle22_Maincode, Password>("Puzzle22_Maincode");
}

}  // namespace game
