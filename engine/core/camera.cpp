/*
 * Converts between screen pixels and world points for an orthographic camera and picks cameras
 * from the world's list. Cameras add themselves to that list when enabled and leave it when
 * disabled, so its order is enabling order, which main and byDepthFrontFirst use to settle ties.
 * The conversions read the screen size on each call and so follow a resize.
 */
#include "engine/core/camera.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

float Camera::aspect() const {
    const Screen& s = world().screen();
    return static_cast<float>(s.width()) / static_cast<float>(s.height());
}

Vec2 Camera::viewSize() const {
    return {2.0f * orthographicSize * aspect(), 2.0f * orthographicSize};
}

Vec2 Camera::screenToWorld(Vec2 pixels) const {
    const Screen& s = world().screen();
    const float halfH = static_cast<float>(s.height()) * 0.5f;
    const Vec2 fromCenter{pixels.x - static_cast<float>(s.width()) * 0.5f, pixels.y - halfH};
    // One scale serves both axes, as pixels are square: with height 600 and size 5, 60 pixels from
    // the centre are 60 × 5 / 300 = 1 unit.
    const Vec2 offset = fromCenter * (orthographicSize / halfH);
    return transform().position().xy() + rotate(offset, transform().eulerZ());
}

Vec2 Camera::worldToScreen(Vec3 worldPoint) const {
    const Screen& s = world().screen();
    const float halfH = static_cast<float>(s.height()) * 0.5f;
    // Undoes screenToWorld in reverse order: take off the position, turn back by the camera's
    // angle, then scale to pixels.
    const Vec2 offset =
        rotate(worldPoint.xy() - transform().position().xy(), -transform().eulerZ());
    // With a size of 0 there is no scale to divide by, so every point lands on the screen centre.
    const Vec2 fromCenter = orthographicSize != 0.0f ? offset * (halfH / orthographicSize) : Vec2{};
    return {fromCenter.x + static_cast<float>(s.width()) * 0.5f, fromCenter.y + halfH};
}

Camera* Camera::main(World& world) {
    const auto& cams = world.cameras();
    Scene* active = world.activeScene();
    // Returns the first match in enabling order, so each call below is one full pass with a weaker
    // condition than the tagged one in the active scene.
    const auto first = [&](auto&& pred) -> Camera* {
        for (Camera* c : cams)
            if (c->isActiveAndEnabled() && pred(*c)) return c;
        return nullptr;
    };
    const auto tagged = [](const Camera& c) { return c.gameObject().compareTag("MainCamera"); };
    const auto inActive = [active](const Camera& c) { return c.gameObject().scene() == active; };
    if (Camera* c = first([&](const Camera& c) { return tagged(c) && inActive(c); })) return c;
    if (Camera* c = first(tagged)) return c;
    if (Camera* c = first(inActive)) return c;
    return first([](const Camera&) { return true; });
}

std::vector<Camera*> Camera::byDepthFrontFirst(World& world) {
    std::vector<Camera*> out;
    for (Camera* c : world.cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    return out;
}

void Camera::engineEnable() {
    world().cameras_.push_back(this);
}

void Camera::engineDisable() {
    std::erase(world().cameras_, this);
}

}  // namespace engine
