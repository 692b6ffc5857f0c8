#pragma once

#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"

namespace game {

// What rooms, the gameplay screen and the skip popup ask of a puzzle (Password derives from
// it): its id, whether it is solved, whether its view offers the skip and reset buttons,
// skipping, resetting its board, and the camera of its room.
class PasswordBase : public engine::Component {
  public:
    virtual bool isUnlocked() const = 0;
    virtual bool IS_ALLOW_SKIP() const = 0;
    virtual bool IS_ALLOW_RESET() const = 0;
    virtual const std::string& PUZZLE_ID() const = 0;
    // Unlocks without solving (the payment is the caller's).
    virtual void Skip() = 0;
    virtual void ResetPuzzle() = 0;
    virtual void AddCamera(engine::Camera* _camera) = 0;

  protected:
    PasswordBase() = default;
    PasswordBase(const PasswordBase&) = default;
};

}  // namespace game
