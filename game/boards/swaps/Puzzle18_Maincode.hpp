#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/swaps/Puzzle18_Chess.hpp"
#include "game/boards/swaps/SwapPuzzle.hpp"
#include "game/scenery/PlayFilm.hpp"

namespace game {

// Chess pieces exchanged two at a time until each stands on its own square. Choosing a first
// piece starts the view's scare (which decides itself whether it plays again).
class Puzzle18_Maincode : public engine::ComponentT<Puzzle18_Maincode, SwapPuzzle<Puzzle18_Chess>> {
  public:
    std::vector<engine::Handle<Puzzle18_Chess>> LIST_CHESS;
    engine::Handle<engine::AudioClip> auMove;
    engine::Handle<PlayFilm> thisJumpScareFilm;

    // Every piece on its own square.
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle18_Maincode>& t);

  protected:
    bool IsOnBoard(const Puzzle18_Chess& _piece) const override {
        return Holds(LIST_CHESS, _piece);
    }
    void ShowChosen(Puzzle18_Chess& _piece, bool _chosen) override { _piece.isChoose(_chosen); }
    void Exchange(Puzzle18_Chess& _first, Puzzle18_Chess& _second) override;
    // The pieces glide for a while; the board is tested once they should have arrived.
    void AfterExchange() override;
    void OnFirstChoice() override;
};

}  // namespace game
