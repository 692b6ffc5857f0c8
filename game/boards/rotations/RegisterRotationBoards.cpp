/*
 * Makes the rotation boards, their helper components and two nested records known to the type
 * registry. Types that build on Password name it as their base; the turntable, marble and ring
 * components stand without one. Each record is entered just ahead of the component it is nested
 * in.
 */
#include "game/boards/rotations/RegisterRotationBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/rotations/DoorPuzzle21To211.hpp"
#include "game/boards/rotations/Puzzle117_Maincode.hpp"
#include "game/boards/rotations/Puzzle12_Maincode.hpp"
#include "game/boards/rotations/Puzzle212_Maincode.hpp"
#include "game/boards/rotations/Puzzle213_Maincode.hpp"
#include "game/boards/rotations/Puzzle213_Root.hpp"
#include "game/boards/rotations/Puzzle213_Stone.hpp"
#include "game/boards/rotations/Puzzle214_Circle.hpp"
#include "game/boards/rotations/Puzzle215_Maincode.hpp"

namespace game {

void RegisterRotationBoards(engine::TypeRegistry& r) {
    r.component<Puzzle12_Maincode, Password>("Puzzle12_Maincode");
    r.component<Puzzle212_Maincode, Password>("Puzzle212_Maincode");
    r.component<Puzzle213_Maincode, Password>("Puzzle213_Maincode");
    r.component<Puzzle213_Root>("Puzzle213_Root");
    r.component<Puzzle213_Stone>("Puzzle213_Stone");
    // The fields are listed here in a lambda, where the components are registered by type and name
    // alone.
    r.record<DoorPuzzle21To211::Arrow>("DoorPuzzle21To211::Arrow", [](auto& t) {
        t.field("tranArrow", &DoorPuzzle21To211::Arrow::tranArrow)
            .field("tranCorrectPos", &DoorPuzzle21To211::Arrow::tranCorrectPos);
    });
    r.component<DoorPuzzle21To211, Password>("DoorPuzzle21To211");
    // ChildCirle has no Reflect of its own, so a field added to it stays unknown to the registry
    // until it is listed here as well.
    r.record<Puzzle214_Circle::ChildCirle>("Puzzle214_Circle::ChildCirle", [](auto& t) {
        t.field("tranChildCircle", &Puzzle214_Circle::ChildCirle::tranChildCircle)
            .field("fSpeed", &Puzzle214_Circle::ChildCirle::fSpeed)
            .field("fStartingAngleZ", &Puzzle214_Circle::ChildCirle::fStartingAngleZ)
            .field("vEuler", &Puzzle214_Circle::ChildCirle::vEuler);
    });
    r.component<Puzzle214_Circle>("Puzzle214_Circle");
    r.component<Puzzle215_Maincode, Password>("Puzzle215_Maincode");
    r.component<Puzzle117_Maincode, Password>("Puzzle117_Maincode");
}

}  // namespace game
