#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A drum of the drum puzzle: a beat sounds it and makes it jump.
class Puzzle315_Drum : public engine::ComponentT<Puzzle315_Drum> {
  public:
    engine::Handle<engine::Transform> thisTran;
    // Its scale before the first beat, which every beat returns to.
    engine::Vec2 vOriginalScale{1.0f, 1.0f};
    engine::Handle<engine::AudioClip> auDrum;

    void Start() override;
    void PlayDrum();

    static void Reflect(engine::TypeBuilder<Puzzle315_Drum>& t);
};

}  // namespace game
