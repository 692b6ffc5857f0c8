#include <gtest/gtest.h>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/DetectingInput.hpp"
#include "game/exploration/RaycastClicker.hpp"
#include "game/items/CollectionItemButton.hpp"
#include "tests/game/exploration/HouseFixture.hpp"

namespace exploretest {
namespace {

using STATUS = game::Character::STATUS;

class CharacterInputTest : public HouseTest {
  protected:
    bool Moving(game::Character& c) { return c.thisAnimator->GetBool("move"); }
    bool Walking(game::Character& c) { return c.objSoundWalk->activeSelf(); }
    bool Breathing(game::Character& c) { return c.objSoundBreath->activeSelf(); }
};

TEST_F(CharacterInputTest, HoldingAnArrowAtTheLimitStopsWithinOneStepAndKeepsWalking) {
    Enter();
    game::Character& mira = *CharacterOf("yard");
    // She starts 0.1 short of the limit at x = 4, and six held frames leave time to cross it. The
    // step that crosses may finish, so the walk ends above 4.0 and, with a step of 2.0 * 0.1 =
    // 0.2, at 4.2 at most.
    mira.vPOS({3.9f, 0.0f});
    engine::GameObject& arrow = Ui().buCharacterMoveRight->gameObject();
    auto& control = arrow.addComponent<game::ButtonControllerCharacter>();
    control.isMoveRight = true;
    // The control is given no button by hand; after one frame it must have found the one on its
    // own object.
    Step();
    EXPECT_EQ(control.button.get(), Ui().buCharacterMoveRight.get());

    control.Move();
    Step(6);
    const float stopped = mira.vPOS().x;
    EXPECT_GT(stopped, 4.0f);
    EXPECT_LE(stopped, 4.0f + 2.0f * 0.1f + 1e-4f);  // one frame's step at most
    // Three more frames with the arrow still held: the position must not creep, while the walk
    // animation and the footsteps go on.
    Step(3);
    EXPECT_FLOAT_EQ(mira.vPOS().x, stopped);
    EXPECT_FLOAT_EQ(mira.vPOS().y, 0.0f);
    EXPECT_TRUE(Moving(mira));
    EXPECT_TRUE(Walking(mira));
    EXPECT_FALSE(Breathing(mira));
    EXPECT_FALSE(mira.thisBody->flipX);

    control.Stop();
    Step();
    EXPECT_EQ(mira.eSTATUS(), STATUS::idle);
    EXPECT_FALSE(Moving(mira));
    EXPECT_FALSE(Walking(mira));
    EXPECT_TRUE(Breathing(mira));
}

TEST_F(CharacterInputTest, TheKeyboardOverridesTheArrowsAndItsReleaseStops) {
    Enter();
    game::Character& mira = *CharacterOf("yard");
    gameplay->CharacterMoveRight();
    Step(2);
    const float x0 = mira.vPOS().x;
    EXPECT_GT(x0, 0.0f);

    world->input().injectKey(engine::Key::A, true);
    // The same two frames to the left only have to bring her below x0, not below zero.
    Step(2);
    EXPECT_EQ(mira.eSTATUS(), STATUS::move_left);
    EXPECT_LT(mira.vPOS().x, x0);
    EXPECT_TRUE(mira.thisBody->flipX);

    // The right arrow is still held, yet letting go of A stops the walk.
    world->input().injectKey(engine::Key::A, false);
    Step();
    EXPECT_EQ(mira.eSTATUS(), STATUS::idle);
    // Taken after the frame that sees the release, so a last movement in that frame would not
    // count against the standstill.
    const float x1 = mira.vPOS().x;
    Step(3);
    EXPECT_FLOAT_EQ(mira.vPOS().x, x1);

    // Hiding the character also stops it.
    gameplay->CharacterMoveLeft();
    mira.ACTIVE(false);
    // No frame is stepped in between, so hiding itself must reset the status.
    EXPECT_EQ(mira.eSTATUS(), STATUS::idle);
}

TEST_F(CharacterInputTest, TheRoomCameraEasesTowardTheCharacterAlongXOnly) {
    Enter();
    game::Character& mira = *CharacterOf("yard");
    engine::Transform& cam = RoomNamed("yard")->thisRoomCamera->transform();
    const engine::Vec3 start = cam.position();
    mira.vPOS({10.0f, 2.0f});
    Step();
    // One frame closes 5% of the gap: from x = 0 toward 10 the camera would reach 0.5. The
    // character's y of 2 must leave the camera's height alone.
    EXPECT_NEAR(cam.position().x, start.x + 0.05f * (10.0f - start.x), 1e-4f);
    EXPECT_FLOAT_EQ(cam.position().y, start.y);
    EXPECT_FLOAT_EQ(cam.position().z, start.z);
}

TEST_F(CharacterInputTest, TapsReleasedOverTheInterfaceDoNotReachTheScene) {
    Enter();
    const engine::Camera& yardCam = *RoomNamed("yard")->thisRoomCamera;
    // A fixed inventory slot moved over the cabinet.
    const engine::Vec2 cabinetOnScreen = yardCam.worldToScreen({2, 0, 0});
    auto* slot = gameplay->thisCollectionItemUI.LIST_COLLECTION_ITEM_BUTTON[0].get();
    // Subtracting (960, 540) turns a screen point into an offset from the screen centre: (1160,
    // 540) becomes (200, 0).
    slot->getComponent<engine::RectTransform>()->anchoredPosition =
        cabinetOnScreen - engine::Vec2{960, 540};
    // Reading the sounds also empties the list, so the next reading holds just what the tap
    // caused.
    Sounds();

    TapScreen(cabinetOnScreen);
    EXPECT_FALSE(cabinet->thisItemCameraControl.isActive());
    EXPECT_EQ(cabinet->touches, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_back"});  // the empty slot answered

    // Nor does the gate to the hall.
    const engine::Vec2 gateOnScreen = yardCam.worldToScreen({0, -3, 0});
    slot->getComponent<engine::RectTransform>()->anchoredPosition =
        gateOnScreen - engine::Vec2{960, 540};
    TapScreen(gateOnScreen);
    // Long enough for a room change to finish, so a gate that did react would show in the room's
    // name.
    StepSeconds(1.5f);
    EXPECT_EQ(CurrentName(), "yard");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_back"});

    // The slot over the gate's upper half: pressed on it and released on the gate below it,
    // no tap either.
    slot->getComponent<engine::RectTransform>()->anchoredPosition =
        gateOnScreen + engine::Vec2{0, 60} - engine::Vec2{960, 540};
    // The slot's centre is 60 above the gate's, so the press lands 30 below the slot's centre and
    // the release 90 below it. The case holds only while the slot's half height lies between those
    // two.
    world->input().injectPointer(true, gateOnScreen + engine::Vec2{0, 30});
    Step();
    world->input().injectPointer(false, gateOnScreen + engine::Vec2{0, -30});
    Step();
    StepSeconds(1.5f);
    EXPECT_EQ(CurrentName(), "yard");
}

TEST_F(CharacterInputTest, ThePickerFindsTheObjectUnderAPointOrNothing) {
    Enter();
    engine::Camera& yardCam = *RoomNamed("yard")->thisRoomCamera;
    game::RaycastClicker picker;
    EXPECT_EQ(picker.GetObjCollider(&yardCam, yardCam.worldToScreen({2, 0, 0})),
              &cabinet->gameObject());
    // The picker keeps the hit of its latest call, so callers can reach the collider as well as
    // the object.
    EXPECT_EQ(picker.thisHit.collider.get(), cabinet->getComponent<engine::Collider2D>());

    // A miss still updates the mouse position in world units, but it has to clear the cabinet's
    // hit from the call before.
    EXPECT_EQ(picker.GetObjCollider(&yardCam, yardCam.worldToScreen({3.5f, 2.5f, 0})), nullptr);
    EXPECT_NEAR(picker.vMousePos.x, 3.5f, 1e-3f);
    EXPECT_NEAR(picker.vMousePos.y, 2.5f, 1e-3f);
    EXPECT_FALSE(picker.thisHit.collider);

    // Without a camera there is no ray to cast, and the answer is null as for a miss.
    EXPECT_EQ(picker.GetObjCollider(nullptr, {960, 540}), nullptr);

    // Under a control of the screen there is nothing to pick.
    const engine::Vec2 cabinetOnScreen = yardCam.worldToScreen({2, 0, 0});
    gameplay->thisCollectionItemUI.LIST_COLLECTION_ITEM_BUTTON[0]
        ->getComponent<engine::RectTransform>()
        ->anchoredPosition = cabinetOnScreen - engine::Vec2{960, 540};
    EXPECT_EQ(picker.GetObjCollider(&yardCam, cabinetOnScreen), nullptr);
}

// Swipes, judged in the first frame the pointer has travelled far enough.
class SwipeTest : public ::testing::Test {
  protected:
    SwipeTest() {
        world.screen().setSize(1000, 1000);
        engine::GameObject& o = world.createObject("cam");
        o.transform().setPosition({0, 0, -10});
        camera = &o.addComponent<engine::Camera>();
        camera->orthographicSize = 5;  // 100 pixels to the unit
        // The detector measures through this camera, so its distances come out in world units: a
        // drag of 50 pixels reads as 0.5.
        swipe.Init(camera);
    }
    engine::Vec2 Screen(float x, float y) { return camera->worldToScreen({x, y, 0}); }
    // The world steps first so that the injected pointer state is current when the detector reads
    // it.
    void Frame() {
        world.step();
        swipe.Advance(world);
    }
    // Resets first because a recognised gesture outlives its release. Press, travel and release
    // each get a frame of their own, and the result is read after the release.
    game::DetectingInput::KIND_OF_INPUT Swipe(float dx, float dy) {
        swipe.Reset();
        world.input().injectPointer(true, Screen(0, 0));
        Frame();
        world.input().injectPointerMove(Screen(dx, dy));
        Frame();
        world.input().injectPointer(false, Screen(dx, dy));
        Frame();
        return swipe.eKIND_OF_INPUT();
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    game::DetectingInput swipe;
};

TEST_F(SwipeTest, TheFirstAxisPastTheOffsetDecidesHorizontalFirst) {
    using K = game::DetectingInput::KIND_OF_INPUT;
    struct Case {
        float dx, dy;
        K expected;
    };
    // The offset is at least 0.25, which still gives None, and below 0.4, which gives Down. In the
    // first case both axes pass it and horizontal wins; in (0.2, -0.4) only the vertical one does.
    const Case cases[] = {
        {0.5f, 0.5f, K::Right}, {-0.5f, 0.1f, K::Left},  {0.1f, 0.5f, K::Up},
        {0.2f, -0.4f, K::Down}, {0.25f, 0.25f, K::None}, {-0.25f, -0.25f, K::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        EXPECT_EQ(Swipe(c.dx, c.dy), c.expected);
    }
}

TEST_F(SwipeTest, OnePressGivesOneGestureKeptUntilReset) {
    using K = game::DetectingInput::KIND_OF_INPUT;
    world.input().injectPointer(true, Screen(0, 0));
    Frame();
    world.input().injectPointerMove(Screen(0.5f, 0));
    Frame();
    ASSERT_EQ(swipe.eKIND_OF_INPUT(), K::Right);
    EXPECT_FALSE(swipe.isTracking);
    // The pointer swings to the other side during the same press; a detector still tracking would
    // turn Right into Left.
    world.input().injectPointerMove(Screen(-0.5f, 0));
    Frame();
    EXPECT_EQ(swipe.eKIND_OF_INPUT(), K::Right);
    EXPECT_NEAR(swipe.vINPUT().x, 0.5f, 1e-3f);  // no longer followed
    swipe.Reset();
    EXPECT_EQ(swipe.eKIND_OF_INPUT(), K::None);
}

}  // namespace
}  // namespace exploretest
