/*
 * Registers the gem tower's board, spindle and gem components by name, giving Password as the
 * board's base.
 */
#include "game/boards/tower/RegisterTowerBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/tower/Puzzle37_Gem.hpp"
#include "game/boards/tower/Puzzle37_Maincode.hpp"
#include "game/boards/tower/Puzzle37_Tower.hpp"

namespace game {

void RegisterTowerBoards(engine::TypeRegistry& r) {
    r.component<Puzzle37_Maincode, Password>("Puzzle37_Maincode");
    r.component<Puzzle37_Tower>("Puzzle37_Tower");
    r.component<Puzzle37_Gem>("Puzzle37_Gem");
}

}  // namespace game
