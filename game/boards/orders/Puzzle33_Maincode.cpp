/*
 * Opens cupboards as they are tapped and compares each tap with the entry at the same place in the
 * order. A wrong tap leaves its cupboard open for a moment and books a reset, which shuts
 * everything and sets the count back.
 */
#include "game/boards/orders/Puzzle33_Maincode.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
constexpr float kShutAfterWrong = 0.5f;

void CloseAll(const std::vector<engine::Handle<Closet>>& _cupboards) {
    for (const auto& entry : _cupboards)
        if (Closet* cupboard = entry.get()) cupboard->Open(false);
}
}  // namespace

void Puzzle33_Maincode::OnEnable() {
    ResetPuzzle();
}

void Puzzle33_Maincode::ResetPuzzle() {
    Password::ResetPuzzle();
    // The next tap raises this to 0 and is compared with the first entry.
    iIndex = -1;
    CloseAll(LIST_CORRECT_BUG);
    CloseAll(LIST_CUPBOARD);
}

void Puzzle33_Maincode::Update() {
    if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
    engine::GameObject* picked = GetObjUnderPointer();
    Closet* cupboard = picked != nullptr ? picked->getComponent<Closet>() : nullptr;
    if (cupboard == nullptr) return;
    ++iIndex;
    const auto count = static_cast<int>(LIST_CORRECT_BUG.size());
    // Past the end only while a wrong tap waits for its reset.
    if (iIndex >= count) return;
    cupboard->Open(true);
    scenery::PlayClip(auTouch);
    if (LIST_CORRECT_BUG[static_cast<std::size_t>(iIndex)].get() != cupboard) {
        // Further wrong taps neither book a second reset nor put off the first. The pointer names
        // the base method, but it is virtual, so the call reaches the override here and shuts the
        // cupboards too.
        if (!IsInvoking(&Password::ResetPuzzle)) Invoke(&Password::ResetPuzzle, kShutAfterWrong);
    } else if (iIndex + 1 == count) {
        CheckFinish();
    }
}

// Tests nothing itself: Update has already matched the last entry when it calls this.
void Puzzle33_Maincode::CheckFinish() {
    UNLOCKED(true);
}

void Puzzle33_Maincode::Reflect(engine::TypeBuilder<Puzzle33_Maincode>& t) {
    t.field("LIST_CORRECT_BUG", &Puzzle33_Maincode::LIST_CORRECT_BUG)
        .field("LIST_CUPBOARD", &Puzzle33_Maincode::LIST_CUPBOARD)
        .field("iIndex", &Puzzle33_Maincode::iIndex)
        .field("auTouch", &Puzzle33_Maincode::auTouch)
        .note(HouseRule::puzzle("isAllowSkip").toggle("LIST_CUPBOARD"));
}

}  // namespace game
