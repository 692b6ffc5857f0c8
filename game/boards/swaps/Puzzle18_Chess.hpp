#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/MovingObj.hpp"

namespace game {

// A chess piece that glides between the squares of its board and knows its own square.
class Puzzle18_Chess : public engine::ComponentT<Puzzle18_Chess> {
  public:
    engine::Handle<engine::Transform> thisTran;
    engine::Handle<engine::SpriteRenderer> thisSpriteRenderer;
    MovingObj thisMovingObj;
    engine::Handle<engine::Transform> tranCorrectPOS;

    bool isChoose() const;
    // Greyed while chosen.
    void isChoose(bool _chosen);
    // Within a fifth of a unit of its own square.
    bool isCorrectPos() const;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle18_Chess>& t);
};

}  // namespace game
