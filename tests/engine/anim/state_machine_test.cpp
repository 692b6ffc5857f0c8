#include <gtest/gtest.h>

#include "engine/anim/state_machine.hpp"

namespace engine {
namespace {

// idle <-> walk on the bool "move"; any state -> ring on the trigger "play"; ring returns to
// idle after one pass.
StateGraph WalkerGraph() {
    StateGraph g;
    g.parameters = {{"move", AnimParameterType::Bool, false},
                    {"play", AnimParameterType::Trigger, false}};
    g.states = {"idle", "walk", "ring"};
    g.transitions = {
        {"idle", "walk", {{"move", AnimConditionMode::If}}, false, 1},
        {"walk", "idle", {{"move", AnimConditionMode::IfNot}}, false, 1},
        {"", "ring", {{"play", AnimConditionMode::If}}, false, 1},
        {"ring", "idle", {}, true, 1.0f},
    };
    return g;
}

TEST(StateMachine, BoolsMoveBetweenStates) {
    StateMachine m;
    m.setGraph(WalkerGraph());
    EXPECT_EQ(m.currentStateName(), "idle");
    EXPECT_FALSE(m.step(0.1f, 1));

    EXPECT_TRUE(m.setBool("move", true));
    EXPECT_TRUE(m.getBool("move"));
    EXPECT_TRUE(m.step(0.1f, 1));
    EXPECT_EQ(m.currentStateName(), "walk");
    EXPECT_FLOAT_EQ(m.timeInState(), 0);
    // A bool that stays true does not restart the state.
    EXPECT_FALSE(m.step(0.1f, 1));
    EXPECT_FLOAT_EQ(m.timeInState(), 0.1f);

    m.setBool("move", false);
    m.step(0.1f, 1);
    EXPECT_EQ(m.currentStateName(), "idle");
}

TEST(StateMachine, TriggerIsConsumedOnceAndExitTimeReturns) {
    StateMachine m;
    m.setGraph(WalkerGraph());
    EXPECT_TRUE(m.setTrigger("play"));
    EXPECT_TRUE(m.isTriggerSet("play"));
    m.step(0.1f, 0.5f);
    EXPECT_EQ(m.currentStateName(), "ring");
    EXPECT_FALSE(m.isTriggerSet("play"));

    // Firing again while ringing restarts it (trigger-driven any-state transition).
    m.step(0.2f, 0.5f);
    m.setTrigger("play");
    EXPECT_TRUE(m.step(0.1f, 0.5f));
    EXPECT_EQ(m.currentStateName(), "ring");
    EXPECT_FLOAT_EQ(m.timeInState(), 0);

    // Exit time: back to idle once the 0.5 s clip has played through.
    m.step(0.3f, 0.5f);
    EXPECT_EQ(m.currentStateName(), "ring");
    m.step(0.3f, 0.5f);
    EXPECT_EQ(m.currentStateName(), "idle");

    // A reset trigger never fires.
    m.setTrigger("play");
    m.resetTrigger("play");
    m.step(0.1f, 0.5f);
    EXPECT_EQ(m.currentStateName(), "idle");
}

TEST(StateMachine, UnknownNamesAreRefusedAndResetRestoresDefaults) {
    StateGraph g = WalkerGraph();
    g.parameters[0].defaultValue = true;
    g.defaultState = "walk";
    StateMachine m;
    m.setGraph(g);
    EXPECT_EQ(m.currentStateName(), "walk");
    EXPECT_TRUE(m.getBool("move"));

    EXPECT_FALSE(m.setBool("nope", true));
    EXPECT_FALSE(m.setBool("play", true));  // a trigger is not a bool
    EXPECT_FALSE(m.setTrigger("move"));     // and a bool is not a trigger
    EXPECT_FALSE(m.play("nowhere"));
    EXPECT_TRUE(m.play("ring", 0.25f));
    EXPECT_FLOAT_EQ(m.timeInState(), 0.25f);

    m.setBool("move", false);
    m.reset();
    EXPECT_EQ(m.currentStateName(), "walk");
    EXPECT_TRUE(m.getBool("move"));

    StateMachine empty;
    EXPECT_EQ(empty.currentState(), -1);
    EXPECT_FALSE(empty.step(1, 1));
}

}  // namespace
}  // namespace engine
