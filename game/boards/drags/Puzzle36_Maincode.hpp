#pragma once

#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// Arrows slid along one horizontal track; solved when every arrow stands over its mark.
// Whatever the press picks is dragged, so only the arrows may carry colliders in its view.
// For a player who cannot drag, a tap on an arrow and then a tap off the arrows slides it to
// that tap's x.
class Puzzle36_Maincode : public engine::ComponentT<Puzzle36_Maincode, Password> {
  public:
    // The arrow being dragged and the two ends of the track.
    class MoveArrow {
      public:
        engine::Handle<engine::Camera> thisCamera;
        engine::Handle<engine::Transform> tranArrow;
        engine::Vec2 vInput;
        engine::Vec2 vArrow;
        engine::Handle<engine::Transform> tranLimitX_min;
        engine::Handle<engine::Transform> tranLimitX_max;

        // The arrow's x follows the pointer's, held between the ends; its y stays.
        void Drag(engine::Vec2 _pointerInWorld);
    };

    class ConfigCorrectPos {
      public:
        engine::Handle<engine::Transform> tranArrow;
        engine::Handle<engine::Transform> tranCorrectPos;

        bool isCorrect() const;
    };

    MoveArrow thisMoveArrow;
    std::vector<ConfigCorrectPos> thisCorrectArrowPos;
    engine::Handle<engine::AudioClip> auTouchOn;
    engine::Handle<engine::AudioClip> auTouchOff;
    // The arrow last tapped, and where the pointer went down.
    engine::Handle<engine::Transform> tranChosen;
    engine::Vec2 vPressAt;

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle36_Maincode>& t);
};

}  // namespace game
