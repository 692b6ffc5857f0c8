#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A marble on the turntables; it stays upright while the table under it turns.
class Puzzle213_Stone : public engine::ComponentT<Puzzle213_Stone> {
  public:
    engine::Handle<engine::Transform> thisTran;
    // Its cup; a marble without one is always right.
    engine::Handle<engine::Transform> tranCorrectPos;

    engine::Vec2 vPOS() const { return transform().position().xy(); }
    bool isCorrectPos(float _within) const;

    void Start() override { thisTran = &transform(); }
    void Update() override { transform().setEulerZ(0.0f); }

    static void Reflect(engine::TypeBuilder<Puzzle213_Stone>& t);
};

}  // namespace game
