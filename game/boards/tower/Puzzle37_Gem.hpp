#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/MovingObj.hpp"

namespace game {

class Puzzle37_Tower;

// A gem of the tower; the larger its value, the lower it must sit.
class Puzzle37_Gem : public engine::ComponentT<Puzzle37_Gem> {
  public:
    MovingObj thisMovingObj;
    engine::Handle<Puzzle37_Tower> thisTower;
    engine::Handle<engine::Transform> thisTran;
    int iValue = 0;

    engine::Vec2 vPOS() const { return transform().position().xy(); }
    void vPOS(engine::Vec2 _pos) { transform().setPosition({_pos.x, _pos.y, 0.0f}); }
    bool isAboveGem() const;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle37_Gem>& t);
};

}  // namespace game
