#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/Password.hpp"
#include "game/scenery/Closet.hpp"

namespace game {

// Cupboards opened in a fixed order: each tap opens the one tapped, a wrong one shuts them
// all half a second later, and the last of the order solves it.
class Puzzle33_Maincode : public engine::ComponentT<Puzzle33_Maincode, Password> {
  public:
    // The order to tap.
    std::vector<engine::Handle<Closet>> LIST_CORRECT_BUG;
    // Every cupboard of the board, those outside the order too: a reset shuts them all, so
    // a wrongly opened decoy does not stay open.
    std::vector<engine::Handle<Closet>> LIST_CUPBOARD;
    // The place in the order of the last tap; -1 before the first.
    int iIndex = -1;
    engine::Handle<engine::AudioClip> auTouch;

    // Every entry starts the order afresh.
    void OnEnable() override;
    void Update() override;
    void CheckFinish() override;
    void ResetPuzzle() override;

    static void Reflect(engine::TypeBuilder<Puzzle33_Maincode>& t);
};

}  // namespace game
