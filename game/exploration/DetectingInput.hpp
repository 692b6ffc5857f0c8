#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class World;
}

namespace game {

// Recognises one swipe per press: the first axis on which the pointer has travelled more
// than fDistanceOffset world units, horizontal first. The owner calls Advance every frame.
class DetectingInput {
  public:
    // The numbers are fixed. Click is never produced.
    enum class KIND_OF_INPUT : int { None = 0, Click = 1, Up = 2, Down = 3, Left = 4, Right = 5 };

    KIND_OF_INPUT eKindfOdInput = KIND_OF_INPUT::None;
    float fDistanceOffset = 0.3f;
    engine::Handle<engine::Camera> thisCamera;
    bool isTracking = false;
    engine::Vec2 vInputDown;
    engine::Vec2 vInput;
    float fDistanceX = 0.0f;
    float fDistanceY = 0.0f;

    void Init(engine::Camera* _camera) { thisCamera = _camera; }
    void Advance(engine::World& _world);
    void Reset() { eKindfOdInput = KIND_OF_INPUT::None; }

    KIND_OF_INPUT eKIND_OF_INPUT() const { return eKindfOdInput; }
    engine::Vec2 vINPUT_DOWN() const { return vInputDown; }
    engine::Vec2 vINPUT() const { return vInput; }

  private:
    engine::Vec2 WorldPoint(engine::World& _world) const;
};

}  // namespace game
