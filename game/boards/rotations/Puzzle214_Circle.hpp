#pragma once

#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/RaycastClicker.hpp"
#include "game/puzzles/RotateObjWithDrag.hpp"

namespace game {

class Puzzle215_Maincode;

// One ring of the workshop clock's rings, dragged round by its own hit area (a band, so the
// rings inside it stay reachable). Its cogs turn with it at their gear ratios; letting it go
// asks the puzzle whether every notch is home. For a player who cannot drag, a tap turns it
// a small step anticlockwise.
class Puzzle214_Circle : public engine::ComponentT<Puzzle214_Circle> {
  public:
    // A cog geared to the ring.
    class ChildCirle {
      public:
        engine::Handle<engine::Transform> tranChildCircle;
        // Its turn per degree of the ring's; negative turns the other way.
        float fSpeed = 1.0f;
        float fStartingAngleZ = 0.0f;
        engine::Vec3 vEuler;
    };

    engine::Handle<Puzzle215_Maincode> thisPuzzle;
    RotateObjWithDrag thisRotateCircle;
    engine::Handle<engine::Camera> thisCamera;
    std::vector<ChildCirle> ChildCircles;
    engine::Handle<engine::AudioClip> auTouch;
    engine::Handle<engine::Transform> thisTran;
    bool isRotating = false;
    float fStartingAngleZ = 0.0f;

    void Awake() override { thisTran = &transform(); }
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle214_Circle>& t);

  private:
    void Grab();
    void Follow();
    void LetGo();
    // Turns the ring and its cogs by _degrees more than where they were grabbed.
    void TurnBy(float _degrees);
    void TurnCogs();

    RaycastClicker thisRaycastClicker;
    // How far the ring has turned since it was grabbed, across XII: the cogs follow this, so
    // they never jump when the ring's angle wraps.
    float fTurned = 0.0f;
    // Where the press began, in world units.
    engine::Vec2 vPressAt;
    float fLastAngleZ = 0.0f;
};

}  // namespace game
