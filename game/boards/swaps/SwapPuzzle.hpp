#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/asset_types.hpp"
#include "game/puzzles/Password.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

// A chosen piece is shown greyed.
void TintChosen(engine::SpriteRenderer* _renderer, bool _chosen);
bool IsTintedChosen(const engine::SpriteRenderer* _renderer);

// A board of pieces exchanged two at a time: a tap chooses a first piece, a tap on a second
// one exchanges them a moment later, a second tap on the first lets it go. There is no wrong
// move; the board is tested after each exchange. Piece is the board's piece component.
template <class Piece>
class SwapPuzzle : public Password {
  public:
    engine::Handle<Piece> thisPiece1;
    engine::Handle<Piece> thisPiece2;
    // Played on each choice.
    engine::Handle<engine::AudioClip> auTouch;

    void Update() override {
        if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
        engine::GameObject* under = GetObjUnderPointer();
        Piece* piece = under != nullptr ? under->getComponent<Piece>() : nullptr;
        if (piece == nullptr || !IsOnBoard(*piece)) return;
        Choose(*piece);
    }

    // Both pieces let go; an exchange still due finds nothing to exchange.
    void ClearChoice() {
        for (auto* choice : {&thisPiece1, &thisPiece2}) {
            if (Piece* piece = choice->get()) ShowChosen(*piece, false);
            *choice = nullptr;
        }
    }

  protected:
    // A piece of this board (a tap on any other one is ignored).
    virtual bool IsOnBoard(const Piece& _piece) const = 0;
    virtual void ShowChosen(Piece& _piece, bool _chosen) = 0;
    // Exchanges the two; the choice is cleared afterwards.
    virtual void Exchange(Piece& _first, Piece& _second) = 0;
    // Tests the board once the exchange is done; some boards wait for their pieces.
    virtual void AfterExchange() { CheckFinish(); }
    // Before a first piece is shown chosen.
    virtual void OnFirstChoice() {}

    // Every piece of a list satisfies the test (an empty board does).
    template <class Test>
    static bool All(const std::vector<engine::Handle<Piece>>& _pieces, Test _test) {
        return std::all_of(_pieces.begin(), _pieces.end(),
                           [&](const engine::Handle<Piece>& p) { return p && _test(*p); });
    }
    static bool Holds(const std::vector<engine::Handle<Piece>>& _pieces, const Piece& _piece) {
        return std::any_of(_pieces.begin(), _pieces.end(),
                           [&](const engine::Handle<Piece>& p) { return p.get() == &_piece; });
    }

  private:
    // Long enough to see the second choice before the pieces change.
    static constexpr float kExchangeDelay = 0.3f;

    void Choose(Piece& _piece) {
        if (thisPiece2) return;  // an exchange is due
        if (!thisPiece1) {
            OnFirstChoice();
            thisPiece1 = &_piece;
            ShowChosen(_piece, true);
            scenery::PlayClip(auTouch);
            return;
        }
        thisPiece2 = &_piece;
        ShowChosen(_piece, true);
        scenery::PlayClip(auTouch);
        if (thisPiece1.get() == &_piece) {
            ClearChoice();
            return;
        }
        this->Invoke(&SwapPuzzle::Process, kExchangeDelay);
    }

    void Process() {
        Piece* first = thisPiece1.get();
        Piece* second = thisPiece2.get();
        const bool both = first != nullptr && second != nullptr;
        if (both) Exchange(*first, *second);
        ClearChoice();
        if (both) AfterExchange();
    }
};

}  // namespace game
