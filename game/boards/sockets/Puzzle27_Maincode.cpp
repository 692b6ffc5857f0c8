#include "game/boards/sockets/Puzzle27_Maincode.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/RaycastClicker.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
// Degrees per frame: the small yellow gear drives the others.
constexpr float kYellowStep = -1.0f;
constexpr float kBrownStep = 0.45f;
constexpr float kGrayStep = -0.3f;

void Turn(const engine::Handle<engine::Transform>& _gear, engine::Vec3& _euler, float _step) {
    // Kept within a turn so that hours of running lose no precision.
    _euler.z = std::fmod(_euler.z + _step, 360.0f);
    if (engine::Transform* gear = _gear.get()) gear->setLocalEulerZ(_euler.z);
}
}  // namespace

void Puzzle27_Maincode::OnCreate() {
    // At creation, so that the parts in place show before the view is first opened.
    thisManager.UpdateState();
    // A motor mended in an earlier session runs as it did; its sound alone would sound
    // broken.
    isRotate = UNLOCKED();
}

void Puzzle27_Maincode::OnEnable() {
    if (!UNLOCKED()) return;
    if (TheAudioManager* audio = TheAudioManager::GetInstance()) audio->SOUND.Stop();
    scenery::PlayClip(auMotorRun);
}

void Puzzle27_Maincode::Update() {
    // A press on the inventory bar chooses an item; it never feeds the motor.
    if (world().input().pointerDown() && IS_TAKING_INPUT() &&
        !RaycastUIRemover::isTouchedUI(world())) {
        if (CollectionItemData* chosen = TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE()) {
            thisManager.AddCollectionData(chosen);
            const bool complete = thisManager.isComplete();
            UNLOCKED(complete);
            isRotate = complete;
            if (complete) {
                scenery::PlayClip(auMotorRun);
                if (PlayFilm* film = thisJumpScareFilm.get()) film->Play();
            }
        }
    }
    if (isRotate) TurnGears();
}

void Puzzle27_Maincode::TurnGears() {
    Turn(thisYellowGear, vYellowEuler, kYellowStep);
    Turn(thisBrowGear, vBrowEuler, kBrownStep);
    Turn(thisGrayGear, vGrayEuler, kGrayStep);
}

void Puzzle27_Maincode::Reflect(engine::TypeBuilder<Puzzle27_Maincode>& t) {
    t.field("thisManager", &Puzzle27_Maincode::thisManager)
        .field("thisYellowGear", &Puzzle27_Maincode::thisYellowGear)
        .field("thisBrowGear", &Puzzle27_Maincode::thisBrowGear)
        .field("thisGrayGear", &Puzzle27_Maincode::thisGrayGear)
        .field("vYellowEuler", &Puzzle27_Maincode::vYellowEuler)
        .field("vBrowEuler", &Puzzle27_Maincode::vBrowEuler)
        .field("vGrayEuler", &Puzzle27_Maincode::vGrayEuler)
        .field("isRotate", &Puzzle27_Maincode::isRotate)
        .field("thisJumpScareFilm", &Puzzle27_Maincode::thisJumpScareFilm)
        .field("auMotorRun", &Puzzle27_Maincode::auMotorRun)
        .note(HouseRule::puzzle("isAllowSkip").take("thisManager.ARRAY_COLLECTION_ITEM_DATA"));
}

}  // namespace game
