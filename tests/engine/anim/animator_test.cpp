#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// A figure that bobs while "move" is on and spins once on the trigger "spin".
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        TrackKey k0, k1;
        k1.time = 1.0f;
        k1.value = {0, 1, 0};
        AnimatorStateDef idle{"idle", nullptr, {}, true, 1.0f};
        AnimatorStateDef walk{"walk", nullptr, {{"", TrackProperty::Position, {k0, k1}}}, true, 1};
        TrackKey r0, r1;
        r1.time = 0.5f;
        r1.angle = 180;
        AnimatorStateDef spin{"spin", nullptr, {{"", TrackProperty::Rotation, {r0, r1}}}, false, 1};
        controller->parameters = {{"move", AnimParameterType::Bool, false},
                                  {"spin", AnimParameterType::Trigger, false}};
        controller->states = {idle, walk, spin};
        controller->transitions = {
            {"idle", "walk", {{"move", AnimConditionMode::If}}, false, 1},
            {"walk", "idle", {{"move", AnimConditionMode::IfNot}}, false, 1},
            {"", "spin", {{"spin", AnimConditionMode::If}}, false, 1},
            {"spin", "idle", {}, true, 1},
        };
        animator = &figure.addComponent<Animator>();
        animator->controller = Handle<AnimatorController>(controller.get());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    World world{std::make_unique<FixedStepClock>(0.125)};
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    GameObject& figure = world.createObject("Figure");
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolDrivesTheWalkingState) {
    Steps(1);
    EXPECT_EQ(animator->currentState(), "idle");
    animator->SetBool("move", true);
    EXPECT_TRUE(animator->GetBool("move"));
    Steps(1);  // the transition, then the state's first frame
    EXPECT_EQ(animator->currentState(), "walk");
    Steps(4);
    EXPECT_NEAR(figure.transform().localPosition().y, 0.5f, 1e-5f);
    Steps(6);  // loops: 1.25 s in
    EXPECT_NEAR(figure.transform().localPosition().y, 0.25f, 1e-5f);

    animator->SetBool("move", false);
    Steps(1);
    EXPECT_EQ(animator->currentState(), "idle");
    // Walking shows its frame of that moment (1.375 s) as it ends; idle animates nothing, so
    // the figure stays there.
    EXPECT_NEAR(figure.transform().localPosition().y, 0.375f, 1e-5f);
    Steps(2);
    EXPECT_NEAR(figure.transform().localPosition().y, 0.375f, 1e-5f);
}

TEST_F(AnimatorTest, TriggerPlaysOnceThenReturnsAndReenableResets) {
    animator->SetTrigger("spin");
    Steps(1);
    EXPECT_EQ(animator->currentState(), "spin");
    Steps(3);  // 0.375 s of a 0.5 s spin
    EXPECT_NEAR(figure.transform().localEulerZ(), 135.0f, 1e-3f);
    Steps(1);
    EXPECT_EQ(animator->currentState(), "idle");  // exit time reached
    EXPECT_NEAR(figure.transform().localEulerZ(), 180.0f, 1e-3f);
    Steps(3);
    EXPECT_EQ(animator->currentState(), "idle");  // the trigger was used up

    // A reset trigger never fires.
    animator->SetTrigger("spin");
    animator->ResetTrigger("spin");
    Steps(1);
    EXPECT_EQ(animator->currentState(), "idle");

    // Disabling and enabling starts over with default parameters.
    animator->SetBool("move", true);
    Steps(1);
    EXPECT_EQ(animator->currentState(), "walk");
    figure.setActive(false);
    figure.setActive(true);
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_FALSE(animator->GetBool("move"));

    animator->Play("spin", 0.5f);
    EXPECT_EQ(animator->currentState(), "spin");
    EXPECT_NEAR(animator->timeInState(), 0.25f, 1e-6f);
}

}  // namespace
}  // namespace engine
