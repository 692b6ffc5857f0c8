#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/swaps/Puzzle26_Domino.hpp"
#include "game/boards/swaps/SwapPuzzle.hpp"

namespace game {

// Domino halves that exchange their values two at a time. They stand in fixed pairs, and the
// board is solved when the two values of every pair lie the pair's number apart.
class Puzzle26_Maincode
    : public engine::ComponentT<Puzzle26_Maincode, SwapPuzzle<Puzzle26_Domino>> {
  public:
    struct DominoSprite {
        int iValue = 0;
        engine::Handle<engine::Sprite> sprDomino;
    };
    struct GroupDomino {
        int iRequestValue = 0;
        engine::Handle<Puzzle26_Domino> thisDomino1;
        engine::Handle<Puzzle26_Domino> thisDomino2;
        // The two values lie iRequestValue apart, in either order.
        bool isCorrect() const;
    };

    std::vector<DominoSprite> LIST_DOMINO_SPRITE;
    std::vector<GroupDomino> thisGroupDominos;
    engine::Handle<engine::AudioClip> auChange;

    // The picture of a value; none for a value without one.
    engine::Handle<engine::Sprite> GetDominoSpr(int _value) const;
    // Every pair is right.
    void CheckFinish() override;
    // Lets the chosen halves go; the values stay as they are.
    void ResetPuzzle() override { ClearChoice(); }

    static void Reflect(engine::TypeBuilder<Puzzle26_Maincode>& t);

  protected:
    bool IsOnBoard(const Puzzle26_Domino& _tile) const override {
        return _tile.thisPuzzle.get() == this;
    }
    void ShowChosen(Puzzle26_Domino& _tile, bool _chosen) override { _tile.isCHOOSE(_chosen); }
    void Exchange(Puzzle26_Domino& _first, Puzzle26_Domino& _second) override;
};

}  // namespace game
