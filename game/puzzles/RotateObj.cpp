/*
 * Turns a piece in eased steps: Rotate fixes the target and Advance closes in on it until it can
 * be set exactly. isAllowRotate is true while a turn runs, which is why Rotate refuses when it is
 * set.
 */
#include "game/puzzles/RotateObj.hpp"

#include "engine/core/random.hpp"
#include "game/puzzles/PuzzleAngles.hpp"

namespace game {

namespace {

// Closer than this, a turn is finished.
constexpr float kDoneDegrees = 0.05f;

}  // namespace

void RotateObj::Rotate(engine::Transform* _tran, bool _clockDir) {
    if (isAllowRotate || _tran == nullptr) return;
    tranRot = _tran;
    // With a step of 90, going up from 270 gives 360, which becomes 0, and going down from 0 gives
    // -90, which becomes 270.
    fTargetZ = engine::normalizeAngle(_tran->eulerZ() + (_clockDir ? fOffsetZ : -fOffsetZ));
    quaTarget = ZRotation::FromDegrees(fTargetZ);
    isAllowRotate = true;
}

void RotateObj::Advance() {
    engine::Transform* tran = tranRot.get();
    if (!isAllowRotate || tran == nullptr) return;
    // At 0.2, a turn from 0 to 90 reaches about 17 degrees on its first frame, then ever smaller
    // steps, so it needs the cut-off below to end.
    const ZRotation now = Nlerp(ZRotation::FromDegrees(tran->eulerZ()), quaTarget, fSpeed);
    if (AngleBetween(now, quaTarget) < kDoneDegrees) {
        tran->setEulerZ(fTargetZ);
        isAllowRotate = false;
    } else {
        tran->setEulerZ(now.Degrees());
    }
}

void RotateObj::SetRandomZAngle(engine::Transform* _tran) const {
    if (_tran == nullptr) return;
    // With a step of 90 the ten multiples fall on four angles: 0 and 90 come up three times in
    // ten, 180 and 270 twice.
    _tran->setEulerZ(fOffsetZ * static_cast<float>(engine::random().range(0, 10)));
}

int RotateObj::GetAngleZ360(const engine::Transform* _tran) {
    return AngleZ360(_tran);
}

}  // namespace game
