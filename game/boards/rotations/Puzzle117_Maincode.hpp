#pragma once

#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/rotations/RotationBoard.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/RotateObjWithDrag.hpp"
#include "game/puzzles/ZRotation.hpp"

namespace game {

// The attic's telescope: lens wheels in a row, each turned by dragging, each with one line
// across it. The sky comes clear when every wheel's line runs with its neighbour's; once
// solved the wheels swing home.
class Puzzle117_Maincode : public engine::ComponentT<Puzzle117_Maincode, Password> {
  public:
    RotateObjWithDrag thisRotateObjWithDrag;
    engine::Handle<engine::Transform> tranCurrentCircle;
    // The wheels in their order along the tube.
    PieceList LIST_CRICLE;
    ZRotation quaOriginal;
    engine::Handle<engine::AudioClip> auTouch;

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle117_Maincode>& t);

  private:
    void SwingHome();
};

}  // namespace game
