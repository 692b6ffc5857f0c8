#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AnimParameterType { Bool, Trigger };

struct AnimParameter {
    std::string name;
    AnimParameterType type = AnimParameterType::Bool;
    bool defaultValue = false;  // bools only; triggers start unset
};

// If: the bool is true or the trigger is set. IfNot: the bool is false (never true of a
// trigger).
enum class AnimConditionMode { If, IfNot };

struct AnimCondition {
    std::string parameter;
    AnimConditionMode mode = AnimConditionMode::If;
};

struct AnimTransition {
    // Empty: from any state (checked before the current state's own transitions).
    std::string from;
    std::string to;
    std::vector<AnimCondition> conditions;
    // When set, the transition also waits until the state has played this fraction of its
    // length (1 = one full pass). A transition without conditions needs an exit time.
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

// The graph an animator runs: which parameters exist, which states, and how to move.
// States are named here; what each one plays lives beside it in the animator.
struct StateGraph {
    std::vector<AnimParameter> parameters;
    std::vector<std::string> states;
    std::vector<AnimTransition> transitions;
    std::string defaultState;  // empty: the first state
};

// Runs a StateGraph: parameter values, the current state and its time. Transitions are
// instantaneous and at most one is taken per step; a trigger stays set until a transition
// that tests it is taken or it is reset.
class StateMachine {
  public:
    void setGraph(StateGraph graph);
    const StateGraph& graph() const { return graph_; }

    // Back to the default state at time 0 with every parameter at its default.
    void reset();

    // False (and a log line) for a parameter that does not exist or has another type.
    bool setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    bool setTrigger(const std::string& name);
    bool resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;

    // Jumps to a state; false if there is none of that name.
    bool play(const std::string& state, float timeInState = 0.0f);

    // Advances the current state's time by dt, then takes the first transition whose
    // conditions hold. stateLength is the length in seconds of the current state's clip
    // (for exit times); 0 counts as one second. Returns true when the state changed.
    bool step(float dt, float stateLength) {
        advance(dt);
        return takeTransition(stateLength);
    }
    // The two halves of step, for callers that show the state's frame in between.
    void advance(float dt);
    bool takeTransition(float stateLength);

    int currentState() const { return current_; }  // -1 with no states
    const std::string& currentStateName() const;
    float timeInState() const { return timeInState_; }

  private:
    int findParameter(const std::string& name, AnimParameterType type) const;
    int findState(const std::string& name) const;
    bool conditionsHold(const AnimTransition& t) const;
    void consumeTriggers(const AnimTransition& t);

    StateGraph graph_;
    std::vector<bool> values_;  // parallel to graph_.parameters
    int current_ = -1;
    float timeInState_ = 0.0f;
};

}  // namespace engine
