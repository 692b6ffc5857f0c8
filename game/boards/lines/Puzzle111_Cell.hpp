#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/GamePoint.hpp"

namespace game {

// A cell of the pair-connecting board. End cells carry the number of their pair and light up
// (their second child) while a line holds them.
class Puzzle111_Cell : public engine::ComponentT<Puzzle111_Cell> {
  public:
    engine::Handle<engine::Transform> thisTran;
    engine::Handle<engine::GameObject> objLight;
    GamePoint thisGamePoint;
    // 0 for an ordinary cell; equal for the two ends of one pair.
    int iValue = 0;

    engine::Vec2 vPOS() const { return transform().position().xy(); }
    bool isMainCell() const { return iValue > 0; }
    bool IS_USED() const { return isUsed; }
    void IS_USED(bool _value);

    void Start() override;

    static void Reflect(engine::TypeBuilder<Puzzle111_Cell>& t);

  private:
    bool isUsed = false;
};

}  // namespace game
