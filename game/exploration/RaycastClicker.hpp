#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/physics2d.hpp"

namespace engine {
class World;
}

namespace game {

// Finds the scene object under a screen point through a given camera. Each user (puzzles,
// the notebook, pictures, the main gate) owns one.
class RaycastClicker {
  public:
    // The last query's result.
    struct Hit {
        engine::Handle<engine::Collider2D> collider;
        engine::Vec2 point;
    };

    Hit thisHit;
    // The world point of the last query.
    engine::Vec2 vMousePos;

    // The object of the frontmost collider containing the point, or none. None without a
    // camera (and then nothing is recorded), and none where the interface covers the point:
    // what lies under a button or a popup cannot be picked.
    engine::GameObject* GetObjCollider(engine::Camera* _camera, engine::Vec2 _screenPosition);
};

// Taps over the user interface do not reach the scene.
class RaycastUIRemover {
  public:
    // Over a user-interface element: the first touch when it has just ended, else the
    // pointer.
    static bool isTouchedUI(engine::World& _world);
    // The tap ending now was pressed or is released over the interface.
    static bool isTapOverUI(engine::World& _world);
};

}  // namespace game
