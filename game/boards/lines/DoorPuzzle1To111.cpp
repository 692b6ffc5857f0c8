#include "game/boards/lines/DoorPuzzle1To111.hpp"

#include <algorithm>

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

void DoorPuzzle1To111::SetUp() {
    // After this frame's start steps, which hide the line.
    if (UNLOCKED()) Invoke(&Password::SetFinish, 0.0f);
}

void DoorPuzzle1To111::SetFinish() {
    // A winning stroke stays as drawn; a skip leaves nothing to show.
    if (DrawLineRenderder* line = thisLine.get(); line != nullptr && line->iTotalPos() == 0)
        ShowSolvedStroke();
}

void DoorPuzzle1To111::StrokeBegan() {
    iPointsAtPress = LIST_POINTS.size();
}

void DoorPuzzle1To111::StrokeOver(engine::GameObject* _under) {
    vInputPos = PointerInWorld();
    DrawLineRenderder* line = thisLine.get();
    if (line != nullptr) line->vINPUT_POS(vInputPos);
    if (_under == nullptr) return;
    engine::Transform* point = &_under->transform();
    const auto touched = [point](const engine::Handle<engine::Transform>& t) {
        return t.get() == point;
    };
    // The finger rests on a point for many frames; without this test one touch would be added
    // again and again and spoil the comparison of sizes.
    if (std::any_of(LIST_POINTS.begin(), LIST_POINTS.end(), touched)) return;
    scenery::PlayClip(auTouchOn);
    LIST_POINTS.emplace_back(point);
    if (line != nullptr) line->AddPos(point->position().xy());
}

void DoorPuzzle1To111::StrokeEnded() {
    CheckFinish();
    if (UNLOCKED()) return;
    // A tap that drew one new point keeps the stroke for the next tap.
    if (StrokeWasTap() && LIST_POINTS.size() == iPointsAtPress + 1) {
        if (DrawLineRenderder* line = thisLine.get())
            line->vINPUT_POS(LIST_POINTS.back()->position().xy());
        return;
    }
    LIST_POINTS.clear();
    if (DrawLineRenderder* line = thisLine.get()) line->Hide();
}

void DoorPuzzle1To111::CheckFinish() {
    if (LIST_POINTS.size() != LIST_CORRECT_POINTS.size()) return;
    // With A, B, C as the answer, A, C, B fails at the second place. Two dead handles would
    // compare equal, so a point that is gone has to fail by itself.
    for (std::size_t i = 0; i < LIST_POINTS.size(); ++i)
        if (LIST_POINTS[i].get() == nullptr || LIST_POINTS[i].get() != LIST_CORRECT_POINTS[i].get())
            return;
    UNLOCKED(true);
}

void DoorPuzzle1To111::ShowSolvedStroke() {
    DrawLineRenderder* line = thisLine.get();
    if (line == nullptr) return;
    line->Hide();
    for (const auto& point : LIST_CORRECT_POINTS)
        if (const engine::Transform* t = point.get()) {
            line->AddPos(t->position().xy());
            // The input position moves along with the points, so it ends on the last one and not
            // where a finger was.
            line->vINPUT_POS(t->position().xy());
        }
}

void DoorPuzzle1To111::Reflect(engine::TypeBuilder<DoorPuzzle1To111>& t) {
    t.field("thisLine", &DoorPuzzle1To111::thisLine)
        .field("LIST_POINTS", &DoorPuzzle1To111::LIST_POINTS)
        .field("LIST_CORRECT_POINTS", &DoorPuzzle1To111::LIST_CORRECT_POINTS)
        .field("vInputPos", &DoorPuzzle1To111::vInputPos)
        .field("auTouchOn", &DoorPuzzle1To111::auTouchOn)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
