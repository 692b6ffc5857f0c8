#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/slides/Door23To3_Block.hpp"
#include "game/boards/slides/Door23To3_Group.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// The weighing door: weights are dropped onto hanging pans, each of which sinks with its
// load. It opens when every pan carries exactly its target. For a player who cannot drag, a
// tap on a weight and then a tap over a pan drops it there.
class DoorPuzzle23To3 : public engine::ComponentT<DoorPuzzle23To3, Password> {
  public:
    std::vector<engine::Handle<Door23To3_Group>> LIST_BLOCK_GROUP;
    engine::Handle<Door23To3_Block> thisCurrentBlock;
    // The weight last tapped, and where the pointer went down.
    engine::Handle<Door23To3_Block> thisChosenBlock;
    engine::Vec2 vPressAt;
    engine::Vec2 vInputPos;
    engine::Handle<engine::AudioClip> auTouchOn;
    engine::Handle<engine::AudioClip> auTouchOff;

    // A pan takes a block dropped closer than this, measured across only.
    static constexpr float kReach = 10.0f;

    // The pan a block dropped at `_x` falls onto: the nearest across within reach (the
    // earlier of two as near), or none.
    Door23To3_Group* NearestGroup(float _x) const;

    void Update() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<DoorPuzzle23To3>& t);

  private:
    void Drop(Door23To3_Block& _block);
    // Where the dragged block was picked up, for a drop that no pan takes.
    engine::Vec2 vPickedAt;
};

}  // namespace game
