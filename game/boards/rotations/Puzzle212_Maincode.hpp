#pragma once

#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/rotations/RotationBoard.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/RotateObj.hpp"
#include "game/scenery/PlayFilm.hpp"

namespace game {

// The attic's mirror: a reflection cut into tiles that a tap turns a quarter turn. Whole
// when every tile stands exactly upright. The first tap wakes the scare in the glass.
class Puzzle212_Maincode : public engine::ComponentT<Puzzle212_Maincode, Password> {
  public:
    PieceList LIST_PEICES;
    RotateObj thisRotateObj{90.0f};
    engine::Handle<engine::AudioClip> auTouch;
    // Its own settings decide whether it plays again.
    engine::Handle<PlayFilm> thisJumpscare;

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle212_Maincode>& t);

  private:
    // A tile still turning is looked at once it stands.
    StillCheck thisStillCheck;
};

}  // namespace game
