#pragma once

// The small house of the exploration tests with one more puzzle view, "p_test", holding a
// puzzle of the tests' own: a button to press twice.

#include <memory>
#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "game/assets/HintData.hpp"
#include "game/puzzles/Password.hpp"
#include "tests/game/exploration/HouseFixture.hpp"

namespace puzzletest {

// Solved by two presses on its button; counts what the base calls.
class TestPuzzle : public engine::ComponentT<TestPuzzle, game::Password> {
  public:
    engine::Handle<engine::GameObject> objButton;
    int presses = 0;
    int setUps = 0;
    int finishes = 0;
    int resets = 0;
    bool unlockedAtCreate = false;

    void Update() override {
        if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
        if (objButton && GetObjUnderPointer() == objButton.get()) {
            ++presses;
            Invoke(&Password::CheckFinish, 0.2f);
        }
    }
    void SetUp() override { ++setUps; }
    void CheckFinish() override {
        if (presses >= 2) UNLOCKED(true);
    }
    void SetFinish() override { ++finishes; }
    void ResetPuzzle() override {
        presses = 0;
        ++resets;
        Password::ResetPuzzle();
    }

  protected:
    void OnCreate() override { unlockedAtCreate = UNLOCKED(); }
};

class PuzzleTest : public exploretest::HouseTest {
  protected:
    PuzzleTest() {
        hint = std::make_shared<game::HintData>();
        hint->strID = "hp_test";
        hint->sprHint = Sprite("hint:p_test");
    }

    // Adds p_test to the gameplay scene being built.
    void AddTestPuzzle() {
        engine::GameObject& o = Obj("p_test", roomsObject);
        o.setActive(false);
        auto& room = o.addComponent<game::PuzzleRoom>();
        test = &o.addComponent<TestPuzzle>();
        test->strPuzzleId = "p_test";
        test->auUnlock = Clip("unlock");
        test->auReset = Clip("reset");
        test->thisHintData = engine::Handle<game::HintData>(hint.get());
        room._password = test;
        room.thisObj = &o;
        engine::Camera& camera =
            AddCamera(o, "cam", {600, 0, -10}, 5, 0, exploretest::CAMERA::puzzle_room_camera);
        room.thisRoomCamera = &camera;
        test->AddCamera(&camera);
        engine::GameObject& button = Obj("button", &o, {600, 0, 0});
        button.addComponent<engine::BoxCollider2D>();
        test->objButton = &button;
        rooms->ListAllRoom.emplace_back(&room);
        roomByName["p_test"] = &room;
    }

    // Managers, then the scene with p_test; `author` may change the puzzle before it is
    // created, `before` the record once it is loaded.
    void EnterWithPuzzle(const std::function<void(TestPuzzle&)>& author = {},
                         game::TheDataManager::MODE mode = game::TheDataManager::MODE::release,
                         const std::function<void()>& before = {}) {
        StartManagers(mode);
        Step(4);
        if (before) before();
        LoadGameplay([&] {
            AddTestPuzzle();
            if (author) author(*test);
        });
        StepSeconds(1.2f);
    }

    void PressButton() { TapWorld(*RoomNamed("p_test")->thisRoomCamera, {600, 0}); }
    void Solve() {
        PressButton();
        PressButton();
        StepSeconds(0.3f);
    }

    std::shared_ptr<game::HintData> hint;
    TestPuzzle* test = nullptr;
};

}  // namespace puzzletest
