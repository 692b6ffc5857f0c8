/*
 * Runs the marble board in two stages: presses hand in items until the part manager is complete,
 * and after that a press on a turntable turns it. Marbles are carried by being made children of
 * the table just before it turns. thisTurningRoot holds that table until Update sees it at rest,
 * which frees the board for the next turn and checks the marbles.
 */
#include "game/boards/rotations/Puzzle213_Maincode.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/rotations/Puzzle213_Root.hpp"
#include "game/boards/rotations/Puzzle213_Stone.hpp"
#include "game/core/HouseRule.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {

// A marble this close to its cup is in it.
constexpr float kInCup = 0.6f;

}  // namespace

void Puzzle213_Maincode::SetUp() {
    thisPartManager.UpdateState();
    UpdateRedCircle();
    if (!UNLOCKED()) return;
    // A solved toy shows its marbles in their cups after a restart.
    for (const auto& stone : LIST_STONE) {
        Puzzle213_Stone* s = stone.get();
        const engine::Transform* goal = s != nullptr ? s->tranCorrectPos.get() : nullptr;
        if (goal != nullptr) s->transform().setPosition(goal->position());
    }
}

void Puzzle213_Maincode::UpdateRedCircle() {
    if (engine::GameObject* circle = objRedCircle.get())
        circle->setActive(thisPartManager.isComplete());
}

void Puzzle213_Maincode::Update() {
    // This comes before the input test, so a turn that has ended is settled even while the board
    // takes no input.
    if (Puzzle213_Root* root = thisTurningRoot.get(); root != nullptr && !root->IS_TURNING()) {
        // The marbles have come to rest: the last turn may have put them in their cups.
        thisTurningRoot = {};
        CheckFinish();
    }
    if (!IS_TAKING_INPUT()) return;
    const engine::Input& input = world().input();
    if (input.pointerDown() && !RaycastUIRemover::isTouchedUI(world())) {
        // The press that hands in the last item stops here too; turning a table takes a further
        // press.
        if (!thisPartManager.isComplete()) {
            thisPartManager.AddCollectionData(
                TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE());
            UpdateRedCircle();
            return;
        }
        engine::GameObject* under = GetObjUnderPointer();
        if (Puzzle213_Root* root =
                under != nullptr ? under->getComponent<Puzzle213_Root>() : nullptr)
            Turn(*root);
    }
    if (input.pointerUp()) CheckFinish();
}

void Puzzle213_Maincode::Turn(Puzzle213_Root& _root) {
    // With a table still turning, a tap only plays the sound: no marble changes parent and no
    // second turn starts.
    if (!thisTurningRoot) {
        for (const auto& stone : LIST_STONE) {
            Puzzle213_Stone* s = stone.get();
            // The limit itself is outside: with an offset of 1, a marble 0.9 from the centre rides
            // along and one at exactly 1 stays. The marbles must be attached before Rotate starts,
            // or the table would begin to turn without them.
            if (s != nullptr && (s->vPOS() - _root.vPOS()).length() < _root.fDistanceOffset)
                s->transform().setParent(&_root.transform(), true);
        }
        _root.thisRotateObj.Rotate(&_root.transform(), isClockRotate);
        thisTurningRoot = &_root;
    }
    scenery::PlayClip(auTouch);
}

void Puzzle213_Maincode::CheckFinish() {
    // Empty handles are passed over, and one marble out of its cup is enough to keep the board
    // locked.
    for (const auto& stone : LIST_STONE)
        if (stone && !stone->isCorrectPos(kInCup)) return;
    UNLOCKED(true);
}

void Puzzle213_Maincode::Reflect(engine::TypeBuilder<Puzzle213_Maincode>& t) {
    t.field("thisPartManager", &Puzzle213_Maincode::thisPartManager)
        .field("LIST_STONE", &Puzzle213_Maincode::LIST_STONE)
        .field("isClockRotate", &Puzzle213_Maincode::isClockRotate)
        .field("auTouch", &Puzzle213_Maincode::auTouch)
        .field("objRedCircle", &Puzzle213_Maincode::objRedCircle)
        .note(HouseRule::puzzle("isAllowSkip").take("thisPartManager.ARRAY_COLLECTION_ITEM_DATA"));
}

}  // namespace game
