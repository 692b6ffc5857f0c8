#include "game/exploration/Character.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/ui/key_focus.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"

namespace game {

namespace {

// An unassigned handle is skipped, so a character without breathing or walking sounds still works.
void SetActive(const engine::Handle<engine::GameObject>& _object, bool _active) {
    if (engine::GameObject* o = _object.get()) o->setActive(_active);
}

}  // namespace

bool Character::ACTIVE() const {
    const engine::GameObject* o = thisObj.get();
    return o != nullptr && o->activeSelf();
}

void Character::ACTIVE(bool _active) {
    SetActive(thisObj, _active);
    // _status outlives the frame, so without this the figure would resume its old walk as soon as
    // it is shown again.
    if (!_active) _status = STATUS::idle;
}

engine::Vec2 Character::vPOS() const {
    const engine::Transform* t = thisTran.get();
    if (t == nullptr) return {};
    const engine::Vec3 p = t->position();
    return {p.x, p.y};
}

// Writes z as 0, so a depth set elsewhere is lost with the placement.
void Character::vPOS(engine::Vec2 _pos) {
    if (engine::Transform* t = thisTran.get()) t->setPosition({_pos.x, _pos.y, 0.0f});
}

// A missing marker leaves its side open. With markers at -4 and 6, x = 9 passes the left test as 9
// and the right test brings it to 6. The right marker is applied last, so it wins if the two are
// crossed.
engine::Vec2 Character::WithinLimits(engine::Vec2 _pos) const {
    if (const engine::Transform* left = thisLimiSpaceLeft.get())
        _pos.x = std::max(_pos.x, left->position().x);
    if (const engine::Transform* right = thisLimiSpaceRight.get())
        _pos.x = std::min(_pos.x, right->position().x);
    return _pos;
}

void Character::Awake() {
    thisTran = &transform();
}

void Character::Start() {
    SetMove(false);
}

void Character::SetMove(bool _move) {
    if (engine::Animator* animator = thisAnimator.get()) animator->SetBool("move", _move);
}

void Character::Update() {
    const engine::Input& input = world().input();
    const MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    // A and D, the arrows and the gamepad's pad or stick all walk.
    const bool left = input.keyHeld(engine::Key::A) || input.keyHeld(engine::Key::Left) ||
                      input.padHeld(engine::PadButton::Left);
    const bool right = input.keyHeld(engine::Key::D) || input.keyHeld(engine::Key::Right) ||
                       input.padHeld(engine::PadButton::Right);
    const bool released = input.keyUp(engine::Key::A) || input.keyUp(engine::Key::D) ||
                          input.keyUp(engine::Key::Left) || input.keyUp(engine::Key::Right) ||
                          input.padUp(engine::PadButton::Left) ||
                          input.padUp(engine::PadButton::Right);
    const bool walkingKey = left || right || released;
    if (gameplay != nullptr && gameplay->IsRoomCovered()) {
        // Under the map, the notebook or a popup the keys do not walk, and a walk they
        // started stops.
        if (walkingKey) {
            _status = STATUS::idle;
            SetMove(false);
        }
    } else {
        // In the room the arrows walk; the focus keeps to the others.
        if (engine::KeyFocus* focus = engine::KeyFocus::current(world())) focus->reserveLeftRight();
        if (left) {
            _status = STATUS::move_left;
            SetMove(true);
        } else if (right) {
            _status = STATUS::move_right;
            SetMove(true);
        } else if (released) {
            _status = STATUS::idle;
            SetMove(false);
        }
    }

    switch (_status) {
        case STATUS::move_right:
            Step(1.0f);
            break;
        case STATUS::move_left:
            Step(-1.0f);
            break;
        case STATUS::idle:
            SetMove(false);
            SetActive(objSoundBreath, true);
            SetActive(objSoundWalk, false);
            break;
    }
}

// One frame's walk; the limit is tested before the step, so the last step may overshoot.
void Character::Step(float _direction) {
    engine::Transform* t = thisTran.get();
    if (t == nullptr) return;
    const engine::Vec2 here = vPOS();
    const engine::Transform* limit =
        _direction > 0 ? thisLimiSpaceRight.get() : thisLimiSpaceLeft.get();
    if (limit != nullptr) {
        const float edge = limit->position().x;
        // With the right marker at 5, fSpeed 2 and a frame of 1/60 s, a figure at 4.99 passes the
        // test and lands near 5.02; the next frame returns here.
        if (_direction > 0 ? here.x >= edge : here.x <= edge) return;
    }
    SetMove(true);
    SetActive(objSoundBreath, false);
    SetActive(objSoundWalk, true);
    if (engine::SpriteRenderer* body = thisBody.get()) body->flipX = _direction < 0;
    // The target is one unit ahead at the same height, which also caps a step: at fSpeed 2, a
    // frame longer than half a second still moves one unit.
    vTarget = {here.x + _direction, here.y};
    const engine::Vec2 next =
        engine::MoveTowards(here, vTarget, fSpeed * world().time().deltaTime());
    t->setPosition({next.x, next.y, 0.0f});
}

void Character::Reflect(engine::TypeBuilder<Character>& t) {
    t.field("thisObj", &Character::thisObj)
        .field("thisTran", &Character::thisTran)
        .field("fSpeed", &Character::fSpeed)
        .field("thisBody", &Character::thisBody)
        .field("thisAnimator", &Character::thisAnimator)
        .field("thisLimiSpaceLeft", &Character::thisLimiSpaceLeft)
        .field("thisLimiSpaceRight", &Character::thisLimiSpaceRight)
        .field("objSoundBreath", &Character::objSoundBreath)
        .field("objSoundWalk", &Character::objSoundWalk)
        .field("vTarget", &Character::vTarget)
        .field("_status", &Character::_status)
        .note(HouseRule::inert("the walking character"));
}

// --- ButtonControllerCharacter ---

void ButtonControllerCharacter::Start() {
    button = getComponent<engine::Button>();
}

// Sets a state rather than a distance: one call starts a walk that Character::Update carries on
// until something sets another state.
void ButtonControllerCharacter::Move() {
    MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    if (gameplay == nullptr) return;
    if (isMoveRight) {
        gameplay->CharacterMoveRight();
    } else {
        gameplay->CharacterMoveLeft();
    }
}

void ButtonControllerCharacter::Stop() {
    if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance()) gameplay->CharacterStop();
}

void ButtonControllerCharacter::Reflect(engine::TypeBuilder<ButtonControllerCharacter>& t) {
    t.field("button", &ButtonControllerCharacter::button)
        .field("isMoveRight", &ButtonControllerCharacter::isMoveRight)
        .method("Move", &ButtonControllerCharacter::Move)
        .method("Stop", &ButtonControllerCharacter::Stop)
        .note(HouseRule::inert("a walking button"));
}

// --- MoveCamera ---

void MoveCamera::Awake() {
    thisTran = &transform();
    thisCamera = getComponent<engine::Camera>();
}

// Update changes just the x of vTarget, so y and z must be taken from the camera here; otherwise
// it would drift to whatever height and depth vTarget held.
void MoveCamera::Start() {
    if (const engine::Transform* t = thisTran.get()) vTarget = t->position();
}

void MoveCamera::Update() {
    engine::Transform* t = thisTran.get();
    const Character* character = thisCharacter.get();
    if (t == nullptr || character == nullptr) return;
    vTarget.x = FollowX(character->vPOS().x);
    const engine::Vec3 p = t->position();
    if (PlayerNeeds::ReducedMotion()) {
        t->setPosition(vTarget);
        return;
    }
    // A fixed share per frame: the easing is meant to feel the same at the fixed 60 fps.
    t->setPosition(p + (vTarget - p) * 0.05f);
}

// Read each frame: the camera's size is fitted to the screen after it starts, and the screen
// may change.
float MoveCamera::FollowX(float _x) const {
    const engine::Camera* camera = thisCamera.get();
    const engine::SpriteRenderer* background = thisBackground.get();
    if (camera == nullptr || background == nullptr) return _x;
    const engine::Rect room = background->bounds();
    // Half the view's width in world units. A size of 5 and an aspect of 1.6 give 8; in a room
    // from -12 to 12 the camera then stays between -4 and 4, so a character at 10 is followed to
    // 4.
    const float half = camera->orthographicSize * camera->aspect();
    // Must come before the clamp: in a room narrower than the view the lower bound would exceed
    // the upper one, for which std::clamp is undefined.
    if (2.0f * half >= room.width) return room.center().x;
    return std::clamp(_x, room.xMin() + half, room.xMax() - half);
}

void MoveCamera::Reflect(engine::TypeBuilder<MoveCamera>& t) {
    t.field("thisTran", &MoveCamera::thisTran)
        .field("thisCharacter", &MoveCamera::thisCharacter)
        .field("thisBackground", &MoveCamera::thisBackground)
        .field("vTarget", &MoveCamera::vTarget)
        .note(HouseRule::inert("the camera that follows the character"));
}

}  // namespace game
