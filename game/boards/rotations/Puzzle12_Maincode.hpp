#pragma once

#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/rotations/RotationBoard.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/RotateObj.hpp"

namespace game {

// The hall's mosaic: a compass rose cut into tiles that a tap turns an eighth of a turn.
// The rose is whole again when every tile stands upright; the check waits a second after the
// last tap, so a player turning a tile on through upright is not stopped halfway.
class Puzzle12_Maincode : public engine::ComponentT<Puzzle12_Maincode, Password> {
  public:
    PieceList LIST_PIECES;
    RotateObj thisRotateObj{45.0f};

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle12_Maincode>& t);

  private:
    // A tile still turning is looked at once it stands.
    StillCheck thisStillCheck;
};

}  // namespace game
