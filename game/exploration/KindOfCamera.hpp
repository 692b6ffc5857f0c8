#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// Tells the gameplay screen what a camera shows. When the camera's object becomes active or
// inactive it reports to the camera manager, which brings the matching button set to the
// front; before the scene has settled it stays silent, so the scene's set-up changes nothing.
class KindOfCamera : public engine::ComponentT<KindOfCamera> {
  public:
    // The numbers are fixed: scenes store them by name, the order is the stored order.
    enum class KIND_OF_CAMERA : int {
        character_room_camera = 0,
        puzzle_room_camera = 1,
        zoom_item_camera = 2,
        main_book = 3,
        other = 4,
    };

    KIND_OF_CAMERA eKIND_OF_CAMERA = KIND_OF_CAMERA::other;
    // Its own object and camera, taken when it is created.
    engine::Handle<engine::GameObject> objOwner;
    engine::Handle<engine::Camera> _camera;

    engine::Camera* thisCamera() const { return _camera.get(); }
    bool IsActive() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<KindOfCamera>& t);
};

}  // namespace game
