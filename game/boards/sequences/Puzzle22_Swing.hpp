#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/MovingObj.hpp"

namespace game {

// A swing of the mobile: its first child glides between a rest and a raised position.
class Puzzle22_Swing : public engine::ComponentT<Puzzle22_Swing> {
  public:
    MovingObj thisMovingObj;
    // The part that moves: the first child, taken at start.
    engine::Handle<engine::Transform> thisTran;
    engine::Handle<engine::Transform> tranPos1;
    engine::Handle<engine::Transform> tranPos2;

    bool IS_CHOOSING() const { return _choosing; }
    // Raised (true) or at rest; the swing glides there.
    void IS_CHOOSING(bool _value);

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle22_Swing>& t);

  private:
    bool _choosing = false;
};

}  // namespace game
