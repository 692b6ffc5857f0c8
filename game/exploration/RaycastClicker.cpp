/*
 * Turns a screen point into the scene object under it, letting the interface take precedence over
 * colliders, and passes the interface tap tests on to the engine.
 */
#include "game/exploration/RaycastClicker.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/ui_raycast.hpp"

namespace game {

engine::GameObject* RaycastClicker::GetObjCollider(engine::Camera* _camera,
                                                   engine::Vec2 _screenPosition) {
    if (_camera == nullptr) return nullptr;
    vMousePos = _camera->screenToWorld(_screenPosition);
    engine::World& world = _camera->world();
    engine::Collider2D* hit = engine::IsPointerOverUI(world, _screenPosition)
                                  ? nullptr
                                  : engine::Physics2D::OverlapPoint(world, vMousePos);
    // Written on a miss too, so the collider of an earlier query does not linger; the point is
    // still the world position asked for.
    thisHit = Hit{engine::Handle<engine::Collider2D>(hit), vMousePos};
    return hit != nullptr ? &hit->gameObject() : nullptr;
}

bool RaycastUIRemover::isTouchedUI(engine::World& _world) {
    return engine::IsTapEndOverUI(_world);
}

bool RaycastUIRemover::isTapOverUI(engine::World& _world) {
    return engine::IsTapOverUI(_world);
}

}  // namespace game
