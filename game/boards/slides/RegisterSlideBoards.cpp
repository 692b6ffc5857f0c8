/*
 * Enters the component types of the sliding boards into the type registry, each under a string
 * equal to its class name. The boards also pass Password as a second type argument; their pieces,
 * cards, blocks and group do not.
 */
#include "game/boards/slides/RegisterSlideBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/slides/Puzzle310_Maincode.hpp"
#include "game/boards/slides/Puzzle310_Piece.hpp"
#include "game/boards/slides/Door23To3_Block.hpp"
#include "game/boards/slides/Door23To3_Group.hpp"
#include "game/boards/slides/DoorPuzzle23To3.hpp"
#include "game/boards/slides/DoorPuzzle2To23.hpp"
#include "game/boards/slides/Puzzle116_Card.hpp"
#include "game/boards/slides/Puzzle116_Maincode.hpp"
#include "game/boards/slides/Puzzle216_Card.hpp"
#include "game/boards/slides/Puzzle216_Maincode.hpp"

namespace game {

// For Puzzle310_Maincode and Puzzle216_Maincode the second argument matches the base named in
// their headers, so change both together.
void RegisterSlideBoards(engine::TypeRegistry& r) {
    r.component<Puzzle310_Maincode, Password>("Puzzle310_Maincode");
    r.component<Puzzle310_Piece>("Puzzle310_Piece");
    r.component<DoorPuzzle23To3, Password>("DoorPuzzle23To3");
    r.component<Door23To3_Group>("Door23To3_Group");
    r.component<Door23To3_Block>("Door23To3_Block");
    r.component<Puzzle216_Maincode, Password>("Puzzle216_Maincode");
    r.component<Puzzle216_Card>("Puzzle216_Card");
    r.component<Puzzle116_Maincode, Password>("Puzzle116_Maincode");
    r.component<Puzzle116_Card>("Puzzle116_Card");
    r.component<DoorPuzzle2To23, Password>("DoorPuzzle2To23");
}

}  // namespace game
