#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// The star door: stars are dragged freely; it opens once every star lies on its own place.
// For a player who cannot drag, a tap on a star and then a tap off the stars puts it there.
class DoorPuzzle2To23 : public engine::ComponentT<DoorPuzzle2To23, Password> {
  public:
    // Star i belongs on place i.
    std::vector<engine::Handle<engine::Transform>> LIST_POS;
    std::vector<engine::Handle<engine::Transform>> LIST_STAR;
    engine::Handle<engine::Transform> tranStar;
    // The star last tapped.
    engine::Handle<engine::Transform> tranChosen;
    engine::Vec2 vInputDown;
    engine::Vec2 vInpurCurrent;
    engine::Vec2 vOffset;
    engine::Handle<engine::AudioClip> auTouchOn;
    engine::Handle<engine::AudioClip> auTouchOff;

    // How far from its place a star still counts; it is then set exactly onto it.
    static constexpr float kOnPlace = 0.2f;

    void Update() override;
    void CheckFinish() override;
    // Every star on its place.
    void SetFinish() override;

    static void Reflect(engine::TypeBuilder<DoorPuzzle2To23>& t);

  private:
    engine::Vec2 PointerInWorld() const;
};

}  // namespace game
