#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/sequences/SequencePuzzle.hpp"

namespace game {

// Two pulls, upper and lower, pulled in the order of the solution; each right pull lights the
// next lamp of the row, a wrong one puts them all out at once. Entering the view always
// starts over.
class Puzzle11Maincode : public engine::ComponentT<Puzzle11Maincode, SequencePuzzle> {
  public:
    // True in the solution.
    engine::Handle<engine::GameObject> objButtonAbove;
    // False in the solution.
    engine::Handle<engine::GameObject> objButtonBellow;
    std::vector<bool> LIST_CORRECT_BU;
    // One lamp per pull of the solution.
    std::vector<engine::Handle<engine::GameObject>> LIST_LIGHT;

    void OnEnable() override { ResetPuzzle(); }
    void ResetPuzzle() override;

    static void Reflect(engine::TypeBuilder<Puzzle11Maincode>& t);

  protected:
    std::size_t SequenceLength() const override { return LIST_CORRECT_BU.size(); }
    void Press(engine::GameObject* _under) override;
    void ThrowBack() override { ResetPuzzle(); }
};

}  // namespace game
