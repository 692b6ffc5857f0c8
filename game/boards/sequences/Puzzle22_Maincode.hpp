#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/sequences/Puzzle22_Swing.hpp"
#include "game/boards/sequences/SequencePuzzle.hpp"

namespace game {

// A mobile whose swings are tapped in one order; each tap sends the swing up or back down. A
// wrong swing still moves, then half a second later every swing comes back to rest.
class Puzzle22_Maincode : public engine::ComponentT<Puzzle22_Maincode, SequencePuzzle> {
  public:
    // The taps in order; a swing may come more than once.
    std::vector<engine::Handle<Puzzle22_Swing>> LIST_CORRECT_SWING;
    engine::Handle<engine::AudioClip> auTouch;

    void SetUp() override { ResetPuzzle(); }
    // Every swing back to rest, the progress gone.
    void ResetPuzzle() override;

    static void Reflect(engine::TypeBuilder<Puzzle22_Maincode>& t);

  protected:
    std::size_t SequenceLength() const override { return LIST_CORRECT_SWING.size(); }
    void Press(engine::GameObject* _under) override;
    void ThrowBack() override { ResetPuzzle(); }
};

}  // namespace game
