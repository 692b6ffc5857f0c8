#include "game/boards/rotations/Puzzle214_Circle.hpp"

#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/rotations/Puzzle215_Maincode.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/puzzles/PuzzleAngles.hpp"
#include "game/puzzles/Tap.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {

// A tap's turn: the starting angles and home are whole multiples of it, so taps reach home.
constexpr float kTapStep = 5.0f;

// The short way from one angle to another, in (-180, 180].
float Towards(float _from, float _to) {
    // Adding 540 keeps the value given to fmod positive for angles from 0 to 360, as fmod keeps
    // the sign of its input. From 350 to 10 gives 200, less 180 is 20; from 10 to 350 gives 880,
    // which leaves 160, so -20.
    return std::fmod(_to - _from + 540.0f, 360.0f) - 180.0f;
}

}  // namespace

void Puzzle214_Circle::Update() {
    const Puzzle215_Maincode* puzzle = thisPuzzle.get();
    const bool locked = puzzle != nullptr && !puzzle->isUnlocked();
    const auto& input = world().input();
    if (input.pointerDown() && locked &&
        thisRaycastClicker.GetObjCollider(thisCamera.get(), input.pointerPosition()) ==
            &gameObject())
        Grab();
    else if (isRotating && locked && input.pointerHeld() && !input.pointerUp())
        Follow();
    // A release is handled whatever the lock says, so isRotating does not stay set if the puzzle
    // opens during a drag.
    if (input.pointerUp() && isRotating) LetGo();
}

void Puzzle214_Circle::Grab() {
    thisRotateCircle.Grab(&transform(), thisCamera.get());
    fStartingAngleZ = transform().eulerZ();
    fLastAngleZ = fStartingAngleZ;
    fTurned = 0.0f;
    for (auto& cog : ChildCircles)
        if (const engine::Transform* tran = cog.tranChildCircle.get())
            cog.fStartingAngleZ = tran->eulerZ();
    isRotating = true;
    if (const engine::Camera* camera = thisCamera.get())
        vPressAt = camera->screenToWorld(world().input().pointerPosition());
    scenery::PlayClip(auTouch);
}

void Puzzle214_Circle::Follow() {
    thisRotateCircle.RotateObj(&transform());
    const float now = transform().eulerZ();
    fTurned += Towards(fLastAngleZ, now);
    fLastAngleZ = now;
    TurnCogs();
}

void Puzzle214_Circle::TurnBy(float _degrees) {
    fTurned += _degrees;
    fLastAngleZ = fStartingAngleZ + fTurned;
    transform().setEulerZ(fLastAngleZ);
    TurnCogs();
}

void Puzzle214_Circle::TurnCogs() {
    for (auto& cog : ChildCircles) {
        engine::Transform* tran = cog.tranChildCircle.get();
        if (tran == nullptr) continue;
        cog.vEuler.z = cog.fStartingAngleZ + cog.fSpeed * fTurned;
        tran->setEulerZ(cog.vEuler.z);
    }
}

void Puzzle214_Circle::LetGo() {
    isRotating = false;
    if (const engine::Camera* camera = thisCamera.get()) {
        const engine::Vec2 at = camera->screenToWorld(world().input().pointerPosition());
        // A tap with the ring barely turned.
        if (IsTap(vPressAt, at) && std::fabs(fTurned) < 1.0f) TurnBy(kTapStep - fTurned);
    }
    TheDataManager::DebugLog(std::to_string(AngleZ360(&transform())));
    if (Puzzle215_Maincode* puzzle = thisPuzzle.get()) puzzle->CheckFinish();
}

void Puzzle214_Circle::Reflect(engine::TypeBuilder<Puzzle214_Circle>& t) {
    t.field("thisPuzzle", &Puzzle214_Circle::thisPuzzle)
        .field("thisRotateCircle", &Puzzle214_Circle::thisRotateCircle)
        .field("thisCamera", &Puzzle214_Circle::thisCamera)
        .field("ChildCircles", &Puzzle214_Circle::ChildCircles)
        .field("auTouch", &Puzzle214_Circle::auTouch)
        .field("thisTran", &Puzzle214_Circle::thisTran)
        .field("isRotating", &Puzzle214_Circle::isRotating)
        .field("fStartingAngleZ", &Puzzle214_Circle::fStartingAngleZ)
        .note(HouseRule::inert("a ring of the geared-rings puzzle"));
}

}  // namespace game
