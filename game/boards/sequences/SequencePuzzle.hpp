#pragma once

#include <cstddef>

#include "engine/core/game_object.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// A board solved by tapping its pieces in one secret order. A right tap moves the progress
// on by one; a wrong one throws all of it away, at once or after a moment in which the wrong
// piece is seen and further taps are refused.
class SequencePuzzle : public Password {
  public:
    // Solved once every tap of the solution has been made.
    void CheckFinish() override;
    void Update() override;

  protected:
    // How many taps the solution asks for.
    virtual std::size_t SequenceLength() const = 0;
    // A press while the board takes taps, on the object under the pointer (or none).
    virtual void Press(engine::GameObject* _under) = 0;
    // Puts the board back after a wrong tap (and calls StartOver).
    virtual void ThrowBack() = 0;

    // Counts one more tap and gives its place in the solution.
    std::size_t NextPlace() { return static_cast<std::size_t>(++iIndex); }
    // After the tap NextPlace counted: a right one tests the finish; a wrong one throws the
    // board back, `_delay` seconds later when it is above 0, refusing taps until then.
    void Judge(bool _right, float _delay);
    // The progress starts over and taps are taken again.
    void StartOver() {
        iIndex = -1;
        isReseting = false;
    }

    // The place of the last right tap; -1 before the first.
    int iIndex = -1;
    // A throw-back is pending: taps are refused.
    bool isReseting = false;

  private:
    void ThrowBackLater() { ThrowBack(); }
};

}  // namespace game
