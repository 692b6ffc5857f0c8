#include "game/boards/rotations/Puzzle117_Maincode.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/puzzles/PuzzleAngles.hpp"

namespace game {

namespace {

// Neighbouring wheels this close (in whole degrees) line up.
constexpr int kAligned = 5;
// Within twice the alignment, so taps alone can line up any wheels.
constexpr float kTapStep = 5.0f;
// Counted in degrees a frame, not a second, so the speed follows the frame rate: half a turn takes
// 120 frames.
constexpr float kSwingPerFrame = 1.5f;

// The way round between two whole angles: 358 and 2 lie 4 apart, as the eye sees them.
int Apart(int _a, int _b) {
    // For 358 and 2 this is 356, and the smaller of 356 and 4 is the answer.
    const int d = std::abs(_a - _b) % 360;
    return std::min(d, 360 - d);
}

}  // namespace

void Puzzle117_Maincode::SetUp() {
    for (const auto& wheel : LIST_CRICLE) {
        if (!wheel) continue;
        if (UNLOCKED())
            wheel->setEulerZ(quaOriginal.Degrees());
        else
            RotateObjWithDrag::SetRandomAngleZ(wheel.get());
    }
}

void Puzzle117_Maincode::Update() {
    if (!IS_TAKING_INPUT()) {
        SwingHome();
        return;
    }
    engine::Transform* pressed =
        world().input().pointerDown() ? PieceOf(LIST_CRICLE, GetObjUnderPointer()) : nullptr;
    if (DragDial(world(), thisRotateObjWithDrag, tranCurrentCircle, pressed, thisRoomCamera.get(),
                 auTouch, kTapStep))
        CheckFinish();
}

// Only neighbours are compared, so small gaps may add up: wheels at 0, 5 and 10 pass though the
// outer two lie 10 apart.
void Puzzle117_Maincode::CheckFinish() {
    for (std::size_t i = 1; i < LIST_CRICLE.size(); ++i)
        if (Apart(AngleZ360(LIST_CRICLE[i].get()), AngleZ360(LIST_CRICLE[i - 1].get())) > kAligned)
            return;
    UNLOCKED(true);
}

void Puzzle117_Maincode::SwingHome() {
    const float home = quaOriginal.Degrees();
    for (const auto& wheel : LIST_CRICLE) {
        engine::Transform* tran = wheel.get();
        if (tran == nullptr) continue;
        // The short way home, at most a step a frame.
        float left = std::fmod(home - tran->eulerZ() + 540.0f, 360.0f) - 180.0f;
        // From 350 to a home of 10 the way left is 200 - 180 = 20, cut to 1.5; from 10 to 350 it
        // is -20, cut to -1.5. A remainder under a step is kept whole, so the wheel does not
        // overshoot.
        left = std::clamp(left, -kSwingPerFrame, kSwingPerFrame);
        if (left != 0.0f) tran->setEulerZ(tran->eulerZ() + left);
    }
}

void Puzzle117_Maincode::Reflect(engine::TypeBuilder<Puzzle117_Maincode>& t) {
    t.field("thisRotateObjWithDrag", &Puzzle117_Maincode::thisRotateObjWithDrag)
        .field("LIST_CRICLE", &Puzzle117_Maincode::LIST_CRICLE)
        .field("auTouch", &Puzzle117_Maincode::auTouch)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
