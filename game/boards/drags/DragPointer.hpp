#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

namespace game::drags {

// The pointer in world units through a puzzle's camera; the screen position without one.
inline engine::Vec2 PointerInWorld(const engine::Component& _owner, const engine::Camera* _camera) {
    const engine::Vec2 screen = _owner.world().input().pointerPosition();
    return _camera != nullptr ? _camera->screenToWorld(screen) : screen;
}

}  // namespace game::drags
