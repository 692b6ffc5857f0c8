#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/rotations/RotationBoard.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/RotateObjWithDrag.hpp"

namespace game {

// The workshop door's clock face: its hands are dragged round the dial, and the door opens
// when each hand's tip lies nearest its own mark.
class DoorPuzzle21To211 : public engine::ComponentT<DoorPuzzle21To211, Password> {
  public:
    class Arrow {
      public:
        // A marker at the hand's tip, a child of the hand.
        engine::Handle<engine::Transform> tranArrow;
        // The mark the hand must point at.
        engine::Handle<engine::Transform> tranCorrectPos;
    };

    std::vector<Arrow> LIST_ARROW;
    // The marks of the dial.
    PieceList LIST_POS;
    RotateObjWithDrag thisRotateObj;
    engine::Handle<engine::Transform> thisCurrentArrow;
    engine::Handle<engine::AudioClip> auTouchOn;

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;

    // The mark nearest the point among those closer than the reach, the earlier on a tie; none
    // when every mark is out of reach.
    engine::Transform* NearestMark(engine::Vec2 _point) const;

    static void Reflect(engine::TypeBuilder<DoorPuzzle21To211>& t);

  private:
    PieceList Hands() const;
};

}  // namespace game
