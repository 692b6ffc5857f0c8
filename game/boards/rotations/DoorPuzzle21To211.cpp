#include "game/boards/rotations/DoorPuzzle21To211.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {

// Marks this far from a tip or farther are not what it points at.
constexpr float kReach = 10.0f;
// A twelfth of the face: from wherever a hand starts, taps bring each mark nearest in turn.
constexpr float kTapStep = -30.0f;

// Degrees counter-clockwise from the x axis, within -180 to 180: from (0, 0) to (0, 1) is 90.
float DirectionDeg(engine::Vec2 _from, engine::Vec2 _to) {
    return std::atan2(_to.y - _from.y, _to.x - _from.x) * engine::kRad2Deg;
}

}  // namespace

// Arrows without a tip or a parent are left out, so places in this list need not match those in
// LIST_ARROW.
PieceList DoorPuzzle21To211::Hands() const {
    PieceList hands;
    for (const auto& arrow : LIST_ARROW)
        if (const engine::Transform* tip = arrow.tranArrow.get())
            if (engine::Transform* hand = tip->parent()) hands.emplace_back(hand);
    return hands;
}

void DoorPuzzle21To211::SetUp() {
    if (!UNLOCKED()) return;
    // An opened door's face shows the time that opened it.
    for (const auto& arrow : LIST_ARROW) {
        engine::Transform* tip = arrow.tranArrow.get();
        const engine::Transform* mark = arrow.tranCorrectPos.get();
        engine::Transform* hand = tip != nullptr ? tip->parent() : nullptr;
        if (hand == nullptr || mark == nullptr) continue;
        const engine::Vec2 pivot = hand->position().xy();
        // Turns the hand by the angle between tip and mark, so the tip need not lie along the
        // hand's own zero. With the hand at 30, the mark at 90 and the tip at 120, it ends at 0.
        hand->setEulerZ(hand->eulerZ() + DirectionDeg(pivot, mark->position().xy()) -
                        DirectionDeg(pivot, tip->position().xy()));
    }
}

void DoorPuzzle21To211::Update() {
    if (!IS_TAKING_INPUT()) return;
    engine::Transform* pressed =
        world().input().pointerDown() ? PieceOf(Hands(), GetObjUnderPointer()) : nullptr;
    if (DragDial(world(), thisRotateObj, thisCurrentArrow, pressed, thisRoomCamera.get(), auTouchOn,
                 kTapStep))
        CheckFinish();
}

engine::Transform* DoorPuzzle21To211::NearestMark(engine::Vec2 _point) const {
    engine::Transform* nearest = nullptr;
    float best = kReach;
    for (const auto& mark : LIST_POS) {
        if (!mark) continue;
        const float d = (mark->position().xy() - _point).length();
        // Starting from the reach lets one test do both jobs: marks 12, 7 and 3 away leave best at
        // 10, 7 and 3.
        if (d < best) {
            best = d;
            nearest = mark.get();
        }
    }
    return nearest;
}

void DoorPuzzle21To211::CheckFinish() {
    for (const auto& arrow : LIST_ARROW) {
        const engine::Transform* tip = arrow.tranArrow.get();
        // A missing mark must fail by itself, since NearestMark gives null out of reach and the
        // two would match. Marks are compared by identity, so the right one must also be in
        // LIST_POS.
        if (tip == nullptr || !arrow.tranCorrectPos ||
            NearestMark(tip->position().xy()) != arrow.tranCorrectPos.get())
            return;
    }
    UNLOCKED(true);
}

void DoorPuzzle21To211::Reflect(engine::TypeBuilder<DoorPuzzle21To211>& t) {
    t.field("LIST_ARROW", &DoorPuzzle21To211::LIST_ARROW)
        .field("LIST_POS", &DoorPuzzle21To211::LIST_POS)
        .field("thisRotateObj", &DoorPuzzle21To211::thisRotateObj)
        .field("thisCurrentArrow", &DoorPuzzle21To211::thisCurrentArrow)
        .field("auTouchOn", &DoorPuzzle21To211::auTouchOn)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
