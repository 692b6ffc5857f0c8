#include "game/boards/drags/Puzzle36_Maincode.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/drags/DragPointer.hpp"
#include "game/core/HouseRule.hpp"
#include "game/puzzles/Tap.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
constexpr float kPlacedWithin = 0.5f;
}  // namespace

void Puzzle36_Maincode::MoveArrow::Drag(engine::Vec2 _pointerInWorld) {
    engine::Transform* arrow = tranArrow.get();
    if (arrow == nullptr) return;
    vInput = _pointerInWorld;
    // Either end may be missing, which leaves that side open. With ends at -3 and 3, a pointer at
    // 4.2 holds the arrow at 3.
    float x = vInput.x;
    // Read each step, so the track may move with its view.
    if (const engine::Transform* low = tranLimitX_min.get();
        low != nullptr && x < low->position().x)
        x = low->position().x;
    else if (const engine::Transform* high = tranLimitX_max.get();
             high != nullptr && x > high->position().x)
        x = high->position().x;
    const float y = arrow->position().y;
    arrow->setPosition({x, y, 0.0f});
    vArrow = {x, y};
}

bool Puzzle36_Maincode::ConfigCorrectPos::isCorrect() const {
    const engine::Transform* arrow = tranArrow.get();
    const engine::Transform* mark = tranCorrectPos.get();
    // Compares x alone, as Drag keeps each arrow's y: a mark at 2 accepts an arrow at 2.4 but not
    // one at 2.6.
    return arrow != nullptr && mark != nullptr &&
           std::fabs(mark->position().x - arrow->position().x) < kPlacedWithin;
}

void Puzzle36_Maincode::SetUp() {
    // Update reads the pointer through this copy, so the room camera has to be set by now.
    thisMoveArrow.thisCamera = thisRoomCamera;
}

void Puzzle36_Maincode::Update() {
    if (!IS_TAKING_INPUT()) return;
    thisMoveArrow.Drag(drags::PointerInWorld(*this, thisMoveArrow.thisCamera.get()));
    const engine::Input& input = world().input();
    const engine::Vec2 pointer = drags::PointerInWorld(*this, thisMoveArrow.thisCamera.get());
    if (input.pointerDown()) {
        vPressAt = pointer;
        if (engine::GameObject* picked = GetObjUnderPointer()) {
            thisMoveArrow.tranArrow = &picked->transform();
            scenery::PlayClip(auTouchOn);
        } else if (tranChosen) {
            // Moved once, not held: the finger that tapped the track is not dragging it.
            thisMoveArrow.tranArrow = tranChosen;
            thisMoveArrow.Drag(pointer);
            thisMoveArrow.tranArrow = engine::Handle<engine::Transform>();
            scenery::PlayClip(auTouchOn);
        }
    }
    if (input.pointerUp()) {
        scenery::PlayClip(auTouchOff);
        const bool tap = IsTap(vPressAt, pointer);
        tranChosen = tap ? thisMoveArrow.tranArrow : engine::Handle<engine::Transform>();
        thisMoveArrow.tranArrow = engine::Handle<engine::Transform>();
        CheckFinish();
    }
}

void Puzzle36_Maincode::CheckFinish() {
    // An empty list would otherwise count as solved.
    if (thisCorrectArrowPos.empty()) return;
    for (const ConfigCorrectPos& entry : thisCorrectArrowPos)
        if (!entry.isCorrect()) return;
    UNLOCKED(true);
}

void Puzzle36_Maincode::Reflect(engine::TypeBuilder<Puzzle36_Maincode>& t) {
    t.field("thisMoveArrow", &Puzzle36_Maincode::thisMoveArrow)
        .field("thisCorrectArrowPos", &Puzzle36_Maincode::thisCorrectArrowPos)
        .field("auTouchOn", &Puzzle36_Maincode::auTouchOn)
        .field("auTouchOff", &Puzzle36_Maincode::auTouchOff)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
