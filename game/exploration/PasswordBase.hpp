#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"

namespace game {

// What rooms and the gameplay screen ask of a puzzle (Password derives from it): whether it
// is solved, whether its view offers the skip and reset buttons, resetting its board, and
// the camera of its room.
class PasswordBase : public engine::Component {
  public:
    virtual bool isUnlocked() const = 0;
    virtual bool IS_ALLOW_SKIP() const = 0;
    virtual bool IS_ALLOW_RESET() const = 0;
    virtual void ResetPuzzle() = 0;
    virtual void AddCamera(engine::Camera* _camera) = 0;

  protected:
    PasswordBase() = default;
    PasswordBase(const PasswordBase&) = default;
};

}  // namespace game
