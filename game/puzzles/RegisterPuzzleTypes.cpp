#include "game/puzzles/RegisterPuzzleTypes.hpp"

#include "engine/scene/reflect.hpp"
#include "game/exploration/PasswordBase.hpp"
#include "game/puzzles/DrawLineRenderder.hpp"
#include "game/puzzles/GamePoint.hpp"
#include "game/puzzles/MovingObj.hpp"
#include "game/puzzles/MovingObjWithDrag.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/Point.hpp"
#include "game/puzzles/PointPos.hpp"
#include "game/puzzles/RotateObj.hpp"
#include "game/puzzles/RotateObjWithDrag.hpp"

namespace game {

void RegisterPuzzleTypes(engine::TypeRegistry& r) {
    using DIRECTION = MovingObjWithDrag::DIRECTION;
    // The compiler checks the enumerators but not the strings beside them, so a string must be
    // kept equal to its enumerator's spelling by hand.
    r.enumeration<DIRECTION>("MovingObjWithDrag::DIRECTION", {{"horizotal", DIRECTION::horizotal},
                                                              {"vertical", DIRECTION::vertical}});
    using SIDE = PointPos::NEIBOUGHT;
    // Each pair carries its own value, so the order of this list does not decide the numbers.
    r.enumeration<SIDE>("PointPos::NEIBOUGHT", {{"bellow", SIDE::bellow},
                                                {"above", SIDE::above},
                                                {"left", SIDE::left},
                                                {"right", SIDE::right}});

    // PasswordBase is named as the base, in line with the ComponentT<Password, PasswordBase> that
    // the class derives from.
    r.component<Password, PasswordBase>("Password");

    // The record types have their fields listed here, so a new member stays unknown to the
    // registry until a line is added for it.
    r.record<MovingObj>("MovingObj", [](auto& t) {
        t.field("tranMovingObj", &MovingObj::tranMovingObj)
            .field("fSpeed", &MovingObj::fSpeed)
            .field("vTarget", &MovingObj::vTarget)
            .field("isMoving", &MovingObj::isMoving);
    });
    // The type of eDirction is the enumeration registered at the top of this function.
    r.record<MovingObjWithDrag>("MovingObjWithDrag", [](auto& t) {
        t.field("eDirction", &MovingObjWithDrag::eDirction)
            .field("thisTran", &MovingObjWithDrag::thisTran)
            .field("thisCamera", &MovingObjWithDrag::thisCamera)
            .field("tranLimit_min", &MovingObjWithDrag::tranLimit_min)
            .field("tranLimit_max", &MovingObjWithDrag::tranLimit_max)
            .field("vStartingPos", &MovingObjWithDrag::vStartingPos)
            .field("vInputDown", &MovingObjWithDrag::vInputDown)
            .field("vInput", &MovingObjWithDrag::vInput)
            .field("vOffset", &MovingObjWithDrag::vOffset);
    });
    // quaTarget and the private fTargetZ are not listed; Rotate works both out from the current
    // angle and fOffsetZ when a turn starts.
    r.record<RotateObj>("RotateObj", [](auto& t) {
        t.field("tranRot", &RotateObj::tranRot)
            .field("fSpeed", &RotateObj::fSpeed)
            .field("fOffsetZ", &RotateObj::fOffsetZ)
            .field("isAllowRotate", &RotateObj::isAllowRotate);
    });
    r.record<RotateObjWithDrag>("RotateObjWithDrag", [](auto& t) {
        t.field("tranOfRatotionObj", &RotateObjWithDrag::tranOfRatotionObj)
            .field("vScreenPos", &RotateObjWithDrag::vScreenPos)
            .field("vMouseDeta", &RotateObjWithDrag::vMouseDeta)
            .field("angleOffset", &RotateObjWithDrag::angleOffset);
    });
    r.record<GamePoint>("GamePoint", [](auto& t) {
        t.field("ix", &GamePoint::ix)
            .field("iy", &GamePoint::iy)
            .field("thisTran", &GamePoint::thisTran);
    });
    r.component<DrawLineRenderder>("DrawLineRenderder");
    // Point and PointPos keep their field lists in their own static Reflect, next to the members
    // they name.
    r.component<Point>("Point");
    r.component<PointPos>("PointPos");
}

}  // namespace game
