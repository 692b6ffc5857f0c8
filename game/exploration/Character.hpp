#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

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

// Eases a room camera toward its character along x, 5 % of the way each frame.
class MoveCamera : public engine::ComponentT<MoveCamera> {
  public:
    engine::Handle<engine::Transform> thisTran;
    engine::Handle<Character> thisCharacter;
    engine::Vec3 vTarget;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<MoveCamera>& t);
};

}  // namespace game
