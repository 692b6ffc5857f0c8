/*
 * Gathers the ten families of puzzle boards behind one call, passing the same registry to each
 * family's own function.
 */
#include "game/boards/RegisterBoardTypes.hpp"

#include "game/boards/drags/RegisterDragBoards.hpp"
#include "game/boards/lines/RegisterLineBoards.hpp"
#include "game/boards/numbers/RegisterNumberBoards.hpp"
#include "game/boards/orders/RegisterOrderBoards.hpp"
#include "game/boards/rotations/RegisterRotationBoards.hpp"
#include "game/boards/sequences/RegisterSequenceBoards.hpp"
#include "game/boards/slides/RegisterSlideBoards.hpp"
#include "game/boards/sockets/RegisterSocketBoards.hpp"
#include "game/boards/swaps/RegisterSwapBoards.hpp"
#include "game/boards/tower/RegisterTowerBoards.hpp"

namespace game {

// A new family needs both its include above and its call here; with the include alone, the code
// builds but this function leaves the family's types unregistered.
void RegisterBoardTypes(engine::TypeRegistry& r) {
    RegisterLineBoards(r);
    RegisterSocketBoards(r);
    RegisterSequenceBoards(r);
    RegisterSwapBoards(r);
    RegisterRotationBoards(r);
    RegisterSlideBoards(r);
    RegisterNumberBoards(r);
    RegisterTowerBoards(r);
    RegisterDragBoards(r);
    RegisterOrderBoards(r);
}

}  // namespace game
