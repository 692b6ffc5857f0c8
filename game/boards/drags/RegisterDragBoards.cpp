/*
 * Describes the drag boards' types to the type registry under fixed names. The two nested records
 * come first, with their fields spelled out here; the components after them have Reflect functions
 * of their own.
 */
#include "game/boards/drags/RegisterDragBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/drags/Puzzle31_Maincode.hpp"
#include "game/boards/drags/Puzzle31_Piece.hpp"
#include "game/boards/drags/Puzzle36_Maincode.hpp"

namespace game {

void RegisterDragBoards(engine::TypeRegistry& r) {
    // MoveArrow has no Reflect, so a field added to the class must also be added to this list to
    // be described.
    r.record<Puzzle36_Maincode::MoveArrow>("Puzzle36_Maincode::MoveArrow", [](auto& t) {
        using A = Puzzle36_Maincode::MoveArrow;
        t.field("thisCamera", &A::thisCamera)
            .field("tranArrow", &A::tranArrow)
            .field("vInput", &A::vInput)
            .field("vArrow", &A::vArrow)
            .field("tranLimitX_min", &A::tranLimitX_min)
            .field("tranLimitX_max", &A::tranLimitX_max);
    });
    r.record<Puzzle36_Maincode::ConfigCorrectPos>(
        "Puzzle36_Maincode::ConfigCorrectPos", [](auto& t) {
            using C = Puzzle36_Maincode::ConfigCorrectPos;
            t.field("tranArrow", &C::tranArrow).field("tranCorrectPos", &C::tranCorrectPos);
        });
    // The second type is the base class; Puzzle31_Piece has no puzzle base to name.
    r.component<Puzzle36_Maincode, Password>("Puzzle36_Maincode");
    r.component<Puzzle31_Piece>("Puzzle31_Piece");
    r.component<Puzzle31_Maincode, Password>("Puzzle31_Maincode");
}

}  // namespace game
