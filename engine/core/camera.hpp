#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class World;

// An orthographic camera covering the whole screen. Looks along +z: it shows what lies in
// front of it on the layers of its culling mask. The world's enabled cameras are found
// through World::cameras(); enabling and disabling one runs the usual OnEnable / OnDisable
// on the components of its object.
class Camera final : public ComponentT<Camera> {
  public:
    // Half the visible height in world units.
    float orthographicSize = 5.0f;
    // Higher depth is in front (drawn later, asked first for taps).
    float depth = 0.0f;
    // Bit n shows layer n.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Whether the camera clears the screen to backgroundColor before drawing. Such a camera
    // also hides the cameras behind it from taps.
    bool clearsBackground = true;

    // Width over height of the world's screen.
    float aspect() const;
    // Pixels (origin bottom-left) to a world point at the camera's plane, and back.
    // The camera's rotation about z is taken into account.
    Vec2 screenToWorld(Vec2 pixels) const;
    Vec2 worldToScreen(Vec3 worldPoint) const;
    // The world-space size of the visible area.
    Vec2 viewSize() const;
    bool showsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0;
    }

    // The main camera: the first enabled camera tagged "MainCamera" in the active scene,
    // else in any scene, else the first enabled camera of the active scene, else the first
    // enabled camera; nullptr when none is enabled.
    static Camera* main(World& world);
    // Enabled cameras by depth, front (highest depth) first; ties keep enabling order.
    static std::vector<Camera*> byDepthFrontFirst(World& world);

  private:
    void engineEnable() override;
    void engineDisable() override;
};

}  // namespace engine
