#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace game {

// An object dragged with the pointer along one axis, between the world positions of two
// marker objects. Its owner calls RememberStart once, BeginDrag when the pointer goes down on
// the object and Drag on every frame the pointer stays held; each reads the pointer itself.
class MovingObjWithDrag {
  public:
    // The numbers are fixed.
    enum class DIRECTION : int { horizotal = 0, vertical = 1 };

    DIRECTION eDirction = DIRECTION::horizotal;
    engine::Handle<engine::Transform> thisTran;
    // When absent at a drag's start, the current room's camera is taken and kept.
    engine::Handle<engine::Camera> thisCamera;
    engine::Handle<engine::Transform> tranLimit_min;
    engine::Handle<engine::Transform> tranLimit_max;
    // Its z is kept through every drag.
    engine::Vec3 vStartingPos;
    engine::Vec2 vInputDown;
    engine::Vec2 vInput;
    engine::Vec2 vOffset;
    bool isPressed = false;

    void RememberStart();
    void BeginDrag();
    void Drag();
    // On release: whether the press begun by BeginDrag ended where it began, a tap that the
    // owner answers without a drag for a player who cannot drag. False without a press.
    bool EndPressWasTap();
    // Puts the object at the end of its track farther from it, as a drag there would.
    void MoveToFartherEnd();

    engine::Vec3 vPOS() const;
    void vPOS(engine::Vec3 _pos);

  private:
    // The pointer in world units through thisCamera; false without a camera or object.
    bool PointerInWorld(engine::Vec2& _out) const;
};

}  // namespace game
