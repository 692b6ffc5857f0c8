#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "engine/ui/button.hpp"

namespace game {

// The figure that walks left and right in a room, between two markers, driven by the arrow
// buttons (through the gameplay controller) and the keys A and D.
class Character : public engine::ComponentT<Character> {
  public:
    enum class STATUS : int { move_left = 0, move_right = 1, idle = 2 };

    engine::Handle<engine::GameObject> thisObj;
    // Taken when it is created.
    engine::Handle<engine::Transform> thisTran;
    // World units per second.
    float fSpeed = 2.0f;
    // Mirrored while walking left.
    engine::Handle<engine::SpriteRenderer> thisBody;
    // Has the bool parameter "move".
    engine::Handle<engine::Animator> thisAnimator;
    engine::Handle<engine::Transform> thisLimiSpaceLeft;
    engine::Handle<engine::Transform> thisLimiSpaceRight;
    // Active while standing / while walking.
    engine::Handle<engine::GameObject> objSoundBreath;
    engine::Handle<engine::GameObject> objSoundWalk;
    engine::Vec2 vTarget;
    STATUS _status = STATUS::idle;

    bool ACTIVE() const;
    // Hiding the character also stops it.
    void ACTIVE(bool _active);
    engine::Vec2 vPOS() const;
    void vPOS(engine::Vec2 _pos);
    // `_pos` with x kept between the walking limits (a save from before a limit moved may
    // stand past it).
    engine::Vec2 WithinLimits(engine::Vec2 _pos) const;
    STATUS eSTATUS() const { return _status; }
    void eSTATUS(STATUS _value) { _status = _value; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Character>& t);

  private:
    void SetMove(bool _move);
    void Step(float _direction);
};

// One of the two arrow buttons. The scene binds its press to Move and its release to Stop.
class ButtonControllerCharacter : public engine::ComponentT<ButtonControllerCharacter> {
  public:
    // Its own button, taken at start.
    engine::Handle<engine::Button> button;
    bool isMoveRight = false;

    void Start() override;
    void Move();
    void Stop();

    static void Reflect(engine::TypeBuilder<ButtonControllerCharacter>& t);
};

// Eases a room camera toward its character along x, 5 % of the way each frame, stopping
// where its view would pass the room's background.
class MoveCamera : public engine::ComponentT<MoveCamera> {
  public:
    engine::Handle<engine::Transform> thisTran;
    engine::Handle<Character> thisCharacter;
    // The room's picture; the view stays on it. Without one the camera follows freely.
    engine::Handle<engine::SpriteRenderer> thisBackground;
    engine::Vec3 vTarget;

    // Where the camera aims for the character at `_x`: as near as the view allows while it
    // stays on the background, the background's middle when the view is wider than it.
    float FollowX(float _x) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<MoveCamera>& t);

  private:
    engine::Handle<engine::Camera> thisCamera;
};

}  // namespace game
