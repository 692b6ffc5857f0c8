/*
 * Keeps the parameter values, current state and state time for a graph, and decides which
 * transition to take. Parameters and states are looked up by name, then handled as indexes into
 * the graph's lists, so a new graph always forces a reset. Callers advance the time and then ask
 * for a transition, giving the state's length, since the graph holds names but no clips.
 * Conditions are tested without side effects; triggers are cleared only once a transition is
 * certain.
 */
#include "engine/anim/state_machine.hpp"

#include <spdlog/spdlog.h>

namespace engine {

void StateMachine::setGraph(StateGraph graph) {
    graph_ = std::move(graph);
    reset();
}

void StateMachine::reset() {
    // Resizing here keeps the values parallel to the parameters. A trigger starts unset even if
    // its default value is true.
    values_.assign(graph_.parameters.size(), false);
    for (std::size_t i = 0; i < graph_.parameters.size(); ++i) {
        const auto& p = graph_.parameters[i];
        values_[i] = p.type == AnimParameterType::Bool && p.defaultValue;
    }
    // The first state stands in when no default is named or the named one does not exist; -1 marks
    // a graph without states.
    current_ = graph_.states.empty() ? -1 : 0;
    if (!graph_.defaultState.empty()) {
        const int s = findState(graph_.defaultState);
        if (s >= 0) {
            current_ = s;
        } else {
            spdlog::warn("animator: default state '{}' does not exist", graph_.defaultState);
        }
    }
    timeInState_ = 0.0f;
}

// Name and type must both match, so a bool and a trigger may share a name and remain separate
// values.
int StateMachine::findParameter(const std::string& name, AnimParameterType type) const {
    for (std::size_t i = 0; i < graph_.parameters.size(); ++i) {
        if (graph_.parameters[i].name == name && graph_.parameters[i].type == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int StateMachine::findState(const std::string& name) const {
    for (std::size_t i = 0; i < graph_.states.size(); ++i) {
        if (graph_.states[i] == name) return static_cast<int>(i);
    }
    return -1;
}

bool StateMachine::setBool(const std::string& name, bool value) {
    const int i = findParameter(name, AnimParameterType::Bool);
    if (i < 0) {
        spdlog::warn("animator: no bool parameter '{}'", name);
        return false;
    }
    values_[static_cast<std::size_t>(i)] = value;
    return true;
}

bool StateMachine::getBool(const std::string& name) const {
    const int i = findParameter(name, AnimParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)];
}

bool StateMachine::setTrigger(const std::string& name) {
    const int i = findParameter(name, AnimParameterType::Trigger);
    if (i < 0) {
        spdlog::warn("animator: no trigger '{}'", name);
        return false;
    }
    values_[static_cast<std::size_t>(i)] = true;
    return true;
}

// Unlike setTrigger, an unknown name is not logged here, just reported as false.
bool StateMachine::resetTrigger(const std::string& name) {
    const int i = findParameter(name, AnimParameterType::Trigger);
    if (i < 0) return false;
    values_[static_cast<std::size_t>(i)] = false;
    return true;
}

bool StateMachine::isTriggerSet(const std::string& name) const {
    const int i = findParameter(name, AnimParameterType::Trigger);
    return i >= 0 && values_[static_cast<std::size_t>(i)];
}

// Parameters are untouched, so a trigger already set can still cause a transition from the new
// state. A negative time becomes 0, and an unknown name leaves the current state running.
bool StateMachine::play(const std::string& state, float timeInState) {
    const int s = findState(state);
    if (s < 0) {
        spdlog::warn("animator: no state '{}'", state);
        return false;
    }
    current_ = s;
    timeInState_ = timeInState > 0.0f ? timeInState : 0.0f;
    return true;
}

const std::string& StateMachine::currentStateName() const {
    // The return type is a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return current_ >= 0 ? graph_.states[static_cast<std::size_t>(current_)] : none;
}

// All conditions must hold, and an empty list does. A name is looked up as a bool first, then as a
// trigger; one that is neither makes the transition fail.
bool StateMachine::conditionsHold(const AnimTransition& t) const {
    for (const auto& c : t.conditions) {
        int i = findParameter(c.parameter, AnimParameterType::Bool);
        if (i < 0) {
            i = findParameter(c.parameter, AnimParameterType::Trigger);
            // A trigger can only be tested for being set.
            if (i < 0 || c.mode == AnimConditionMode::IfNot) return false;
        }
        const bool v = values_[static_cast<std::size_t>(i)];
        if (v != (c.mode == AnimConditionMode::If)) return false;
    }
    return true;
}

void StateMachine::consumeTriggers(const AnimTransition& t) {
    for (const auto& c : t.conditions) {
        const int i = findParameter(c.parameter, AnimParameterType::Trigger);
        if (i >= 0) values_[static_cast<std::size_t>(i)] = false;
    }
}

void StateMachine::advance(float dt) {
    // Time in a state does not run backwards: zero and negative steps are ignored.
    if (current_ >= 0 && dt > 0.0f) timeInState_ += dt;
}

bool StateMachine::takeTransition(float stateLength) {
    if (current_ < 0) return false;
    // Exit times are fractions of this length: 0.5 of a 4-second state waits until 2 s. The time
    // is not wrapped, so an exit time of 2 waits for two passes of a loop.
    const float length = stateLength > 0.0f ? stateLength : 1.0f;
    const std::string& here = graph_.states[static_cast<std::size_t>(current_)];

    auto ready = [&](const AnimTransition& t) {
        // Such a transition would otherwise be ready on every step.
        if (t.conditions.empty() && !t.hasExitTime) return false;
        if (t.hasExitTime && timeInState_ < t.exitTime * length) return false;
        return conditionsHold(t);
    };
    auto take = [&](const AnimTransition& t) {
        const int target = findState(t.to);
        // A missing target rejects the transition before any trigger is consumed, so the search
        // goes on with the triggers intact.
        if (target < 0) return false;
        consumeTriggers(t);
        current_ = target;
        timeInState_ = 0.0f;
        return true;
    };
    auto usesTrigger = [&](const AnimTransition& t) {
        for (const auto& c : t.conditions) {
            if (findParameter(c.parameter, AnimParameterType::Trigger) >= 0) return true;
        }
        return false;
    };
    // Any-state transitions first. One into the current state restarts it only when a
    // trigger drives it: a bool that stays true would restart it every frame.
    for (const auto& t : graph_.transitions) {
        if (t.from.empty() && (t.to != here || usesTrigger(t)) && ready(t) && take(t)) return true;
    }
    // List order is priority: the first ready transition with an existing target wins. A state's
    // own transition back to itself is allowed here, even when driven by a bool.
    for (const auto& t : graph_.transitions) {
        if (t.from == here && ready(t) && take(t)) return true;
    }
    return false;
}

}  // namespace engine
