#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/MovingObj.hpp"
#include "game/puzzles/PointPos.hpp"

namespace game {

// A card of the card slide; it glides to the slot its board sends it to.
class Puzzle116_Card : public engine::ComponentT<Puzzle116_Card> {
  public:
    MovingObj thisMovingObj;
    // Where the card belongs; a card without one is right anywhere.
    engine::Handle<PointPos> thisCorrectPointPos;

    engine::Vec2 vPOS() const { return transform().position().xy(); }

    void Start() override { thisMovingObj.Init(&transform()); }
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle116_Card>& t);
};

}  // namespace game
