/*
 * Filters pointer presses for boards with a tapping order and acts on the verdict that a
 * subclass's Press gives to Judge.
 */
#include "game/boards/sequences/SequencePuzzle.hpp"

#include "engine/core/world.hpp"

namespace game {

void SequencePuzzle::CheckFinish() {
    if (iIndex + 1 == static_cast<int>(SequenceLength())) UNLOCKED(true);
}

void SequencePuzzle::Update() {
    if (!IS_TAKING_INPUT() || isReseting || !world().input().pointerDown()) return;
    Press(GetObjUnderPointer());
}

void SequencePuzzle::Judge(bool _right, float _delay) {
    if (_right) {
        CheckFinish();
    } else if (_delay <= 0.0f) {
        ThrowBack();
    } else {
        // Stays set until ThrowBack calls StartOver; without that call Update would drop later
        // taps.
        isReseting = true;
        Invoke(&SequencePuzzle::ThrowBackLater, _delay);
    }
}

}  // namespace game
