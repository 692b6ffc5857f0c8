#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/swaps/Puzzle19_Flower.hpp"
#include "game/boards/swaps/SwapPuzzle.hpp"

namespace game {

// Flower pots that exchange their flowers two at a time until each holds the one it wants.
class Puzzle19_Maincode
    : public engine::ComponentT<Puzzle19_Maincode, SwapPuzzle<Puzzle19_Flower>> {
  public:
    std::vector<engine::Handle<Puzzle19_Flower>> LIST_FLOWER;
    engine::Handle<engine::AudioClip> auMove;

    // Every pot holds its own flower.
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle19_Maincode>& t);

  protected:
    bool IsOnBoard(const Puzzle19_Flower& _pot) const override { return Holds(LIST_FLOWER, _pot); }
    void ShowChosen(Puzzle19_Flower& _pot, bool _chosen) override { _pot.IS_CHOOSED(_chosen); }
    void Exchange(Puzzle19_Flower& _first, Puzzle19_Flower& _second) override;
};

}  // namespace game
