#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/Tap.hpp"

namespace game {

// A puzzle drawn with one finger: the stroke begins where the finger goes down, passes over
// whatever lies under it each frame it is held (the press frame included), and ends when it
// lifts. A solved board takes no strokes.
class StrokePuzzle : public engine::ComponentT<StrokePuzzle, Password> {
  public:
    void Update() final;

  protected:
    virtual void StrokeBegan() {}
    // `_under` is the object under the finger, or none.
    virtual void StrokeOver(engine::GameObject* _under) { (void)_under; }
    virtual void StrokeEnded() {}

    // The finger in the room's world, or the origin without a camera.
    engine::Vec2 PointerInWorld();
    // Whether the finger, now, is still where the stroke began: a tap rather than a drag.
    bool StrokeWasTap() { return IsTap(vPressAt, PointerInWorld()); }

  private:
    engine::Vec2 vPressAt;
};

}  // namespace game
