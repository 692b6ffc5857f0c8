/*
 * Registers the line boards' components by name, the puzzles together with their base classes.
 */
#include "game/boards/lines/RegisterLineBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/lines/DoorPuzzle1To111.hpp"
#include "game/boards/lines/Puzzle111_Maincode.hpp"
#include "game/boards/lines/StrokePuzzle.hpp"

namespace game {

void RegisterLineBoards(engine::TypeRegistry& r) {
    // StrokePuzzle has no fields of its own to describe, so its describing step is empty.
    r.component<StrokePuzzle, Password>("StrokePuzzle", [](auto&) {});
    r.component<DoorPuzzle1To111, StrokePuzzle>("DoorPuzzle1To111");
    r.component<Puzzle111_Cell>("Puzzle111_Cell");
    r.component<Puzzle111_Line>("Puzzle111_Line");
    r.component<Puzzle111_Maincode, StrokePuzzle>("Puzzle111_Maincode");
}

}  // namespace game
