/*
 * Enters the order puzzles and their parts in the registry, each under its class name. The puzzles
 * also name Password as their base; the drum and the symbol do not.
 */
#include "game/boards/orders/RegisterOrderBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/orders/Puzzel315_Maincode.hpp"
#include "game/boards/orders/Puzzle315_Drum.hpp"
#include "game/boards/orders/Puzzle33_Maincode.hpp"
#include "game/boards/orders/Puzzle34_Maincode.hpp"
#include "game/boards/orders/Puzzle34_Symbol.hpp"
#include "game/boards/orders/Puzzle39_Maincode.hpp"

namespace game {

void RegisterOrderBoards(engine::TypeRegistry& r) {
    r.component<Puzzle33_Maincode, Password>("Puzzle33_Maincode");
    r.component<Puzzle315_Drum>("Puzzle315_Drum");
    // The name follows the class, spelled Puzzel, unlike its drum above.
    r.component<Puzzel315_Maincode, Password>("Puzzel315_Maincode");
    r.component<Puzzle34_Symbol>("Puzzle34_Symbol");
    r.component<Puzzle34_Maincode, Password>("Puzzle34_Maincode");
    r.component<Puzzle39_Maincode, Password>("Puzzle39_Maincode");
}

}  // namespace game
