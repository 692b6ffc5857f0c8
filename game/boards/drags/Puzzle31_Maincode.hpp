#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/drags/Puzzle31_Piece.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/RotateObj.hpp"

namespace game {

// A torn picture mended by hand: pieces are dragged anywhere, a short tap turns one by 60
// degrees, and it is whole when every piece lies on its own place (the angle does not count).
// For a player who cannot drag, a tap on the board after a tap on a piece moves it there.
class Puzzle31_Maincode : public engine::ComponentT<Puzzle31_Maincode, Password> {
  public:
    std::vector<engine::Handle<Puzzle31_Piece>> LIST_PIECES;
    engine::Handle<Puzzle31_Piece> thisCurrentPiece;
    // The piece last tapped; the next tap off the pieces puts it there.
    engine::Handle<Puzzle31_Piece> thisChosenPiece;
    engine::Vec2 vInputPos;
    engine::Vec2 vInputDown;
    engine::Vec2 vInputUp;
    engine::Vec2 vOffset;
    engine::Handle<engine::AudioClip> auTouch;
    RotateObj thisRotaObj{60.0f};

    void Update() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle31_Maincode>& t);

  private:
    void Press();
    void Release();
};

}  // namespace game
