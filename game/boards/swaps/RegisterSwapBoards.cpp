/*
 * Enters the types of three swap puzzles into the engine's type registry, each under its own name
 * as a string. Each puzzle supplies a piece component and a board component, and the boards are
 * registered together with Password. The third puzzle also has two plain records nested in its
 * board class.
 */
#include "game/boards/swaps/RegisterSwapBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/swaps/Puzzle18_Chess.hpp"
#include "game/boards/swaps/Puzzle18_Maincode.hpp"
#include "game/boards/swaps/Puzzle19_Flower.hpp"
#include "game/boards/swaps/Puzzle19_Maincode.hpp"
#include "game/boards/swaps/Puzzle26_Domino.hpp"
#include "game/boards/swaps/Puzzle26_Maincode.hpp"

namespace game {

void RegisterSwapBoards(engine::TypeRegistry& r) {
    r.component<Puzzle18_Chess>("Puzzle18_Chess");
    r.component<Puzzle18_Maincode, Password>("Puzzle18_Maincode");
    r.component<Puzzle19_Flower>("Puzzle19_Flower");
    r.component<Puzzle19_Maincode, Password>("Puzzle19_Maincode");
    // A record gets its field list here, in the lambda, while the components below are given only
    // a name.
    r.record<Puzzle26_Maincode::DominoSprite>("Puzzle26_Maincode::DominoSprite", [](auto& t) {
        t.field("iValue", &Puzzle26_Maincode::DominoSprite::iValue)
            .field("sprDomino", &Puzzle26_Maincode::DominoSprite::sprDomino);
    });
    r.record<Puzzle26_Maincode::GroupDomino>("Puzzle26_Maincode::GroupDomino", [](auto& t) {
        t.field("iRequestValue", &Puzzle26_Maincode::GroupDomino::iRequestValue)
            .field("thisDomino1", &Puzzle26_Maincode::GroupDomino::thisDomino1)
            .field("thisDomino2", &Puzzle26_Maincode::GroupDomino::thisDomino2);
    });
    r.component<Puzzle26_Domino>("Puzzle26_Domino");
    r.component<Puzzle26_Maincode, Password>("Puzzle26_Maincode");
}

}  // namespace game
