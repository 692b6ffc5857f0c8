#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/MovingObjWithDrag.hpp"

namespace game {

// A note bar of the chimes, dragged along its track and snapped to the nearest note position
// on release. It follows the pointer whatever the state of the puzzles.
class Puzzle210_Bar : public engine::ComponentT<Puzzle210_Bar>, public MovingObjWithDrag {
  public:
    // The note positions along the track; the first and the last are its ends.
    std::vector<engine::Handle<engine::Transform>> ARRAY_POS;
    // The position the bar last snapped to.
    int iIndexPos = 0;
    engine::Handle<engine::Transform> tranCorrectPos;

    // Moves the bar to the nearest position within reach, or to the first.
    void Snap();
    bool isCorrectPos() const;
    // Setting it places the bar at z = 0.
    engine::Vec2 vPOS() const { return MovingObjWithDrag::vPOS().xy(); }
    void vPOS(engine::Vec2 _pos) { MovingObjWithDrag::vPOS({_pos.x, _pos.y, 0}); }

    void Start() override;
    void OnPointerDown() override { BeginDrag(); }
    void OnPointerDrag() override { Drag(); }
    // A tap, for a player who cannot drag, moves the bar on to the next position.
    void OnPointerUp() override;

    static void Reflect(engine::TypeBuilder<Puzzle210_Bar>& t);
};

}  // namespace game
