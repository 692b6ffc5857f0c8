/*
 * Turns authored states, from a shared controller asset or the inline fields, into a running
 * StateMachine and shows the current state's tracks on the object. The graph is built on demand,
 * and the methods that change the machine build it first, because building also resets it. An
 * update advances the time, applies the frame, then tries one transition. The machine knows states
 * by name and index; the index leads back to the definition that holds the tracks, loop flag and
 * speed.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"

namespace engine {

namespace {

// Length calculation takes a track's last key as its end, so the order matters. The sort is
// stable: keys with equal times keep their authored order.
void SortKeys(std::vector<Track>& tracks) {
    for (Track& tr : tracks) {
        std::stable_sort(tr.keys.begin(), tr.keys.end(),
                         [](const TrackKey& a, const TrackKey& b) { return a.time < b.time; });
    }
}

}  // namespace

// Copies the authored fields and leaves the machine, binder and build flags at their defaults, so
// the copy builds its own graph.
Animator::Animator(const Animator& o)
    : ComponentT<Animator>(o),
      controller(o.controller),
      parameters(o.parameters),
      states(o.states),
      transitions(o.transitions),
      defaultState(o.defaultState),
      speed(o.speed),
      keepStateOnDisable(o.keepStateOnDisable) {}

// Rebuilds on the first call and whenever the controller handle yields another pointer. Later
// edits to the same lists do not reach the machine, which holds its own copy of the graph.
void Animator::ensureGraph() {
    AnimatorController* c = controller.get();
    if (graphBuilt_ && c == built_) return;
    built_ = c;
    graphBuilt_ = true;
    for (AnimatorStateDef& s : c != nullptr ? c->states : states) {
        SortKeys(s.tracks);
        if (Timeline* m = s.motion.get()) m->prepare();
    }
    // Bindings and the applied index belong to the previous tracks. With -1 the next applyCurrent
    // resets the binder even if the new state has the same index.
    binder_.reset();
    appliedState_ = -1;
    StateGraph g;
    const auto& defs = c != nullptr ? c->states : states;
    g.parameters = c != nullptr ? c->parameters : parameters;
    g.transitions = c != nullptr ? c->transitions : transitions;
    g.defaultState = c != nullptr ? c->defaultState : defaultState;
    // Names go in definition order, which lets currentDef use the machine's index on the same
    // list.
    for (const AnimatorStateDef& s : defs) g.states.push_back(s.name);
    // Setting the graph resets the machine, so a change of controller drops parameter values and
    // the current state.
    machine_.setGraph(std::move(g));
}

// Null when there are no states or the index no longer fits the list; callers must check.
const AnimatorStateDef* Animator::currentDef() const {
    const int i = machine_.currentState();
    const auto& defs = built_ != nullptr ? built_->states : states;
    if (i < 0 || static_cast<std::size_t>(i) >= defs.size()) return nullptr;
    return &defs[static_cast<std::size_t>(i)];
}

const std::vector<Track>* Animator::tracksOf(const AnimatorStateDef& s) const {
    if (const Timeline* m = s.motion.get()) return &m->tracks;
    return &s.tracks;
}

// Inline tracks last until their latest key: tracks ending at 1.5 and 2 give 2. Tracks without
// keys add nothing.
float Animator::lengthOf(const AnimatorStateDef& s) const {
    if (const Timeline* m = s.motion.get()) return m->length();
    float end = 0.0f;
    for (const Track& tr : s.tracks) {
        if (!tr.keys.empty()) end = std::max(end, tr.keys.back().time);
    }
    return end;
}

// With a length of 2 and 5 seconds in the state, a looping state gives 1 and a holding one 2. The
// zero-length case returns before fmod would divide by zero.
float Animator::stateTime() const {
    const AnimatorStateDef* s = currentDef();
    if (s == nullptr) return 0.0f;
    const float len = lengthOf(*s);
    const float t = machine_.timeInState();
    if (len <= 0.0f) return 0.0f;
    return s->loop ? std::fmod(t, len) : std::min(t, len);
}

void Animator::SetBool(const std::string& name, bool value) {
    ensureGraph();
    machine_.setBool(name, value);
}

// Being const, it cannot build the graph: before the first build it returns false, whatever the
// authored default.
bool Animator::GetBool(const std::string& name) const {
    return machine_.getBool(name);
}

// The graph must exist first, or the build that follows would reset the machine and lose the
// trigger.
void Animator::SetTrigger(const std::string& name) {
    ensureGraph();
    machine_.setTrigger(name);
}

void Animator::ResetTrigger(const std::string& name) {
    ensureGraph();
    machine_.resetTrigger(name);
}

// The fraction becomes seconds: 0.5 of a 2-second state starts at 1. Objects show the new state at
// the next Update.
void Animator::Play(const std::string& state, float normalizedTime) {
    ensureGraph();
    const auto& defs = built_ != nullptr ? built_->states : states;
    for (const AnimatorStateDef& s : defs) {
        if (s.name == state) {
            machine_.play(state, normalizedTime * lengthOf(s));
            return;
        }
    }
    machine_.play(state);  // logs the unknown name
}

void Animator::Rebind() {
    ensureGraph();
    machine_.reset();
}

void Animator::Awake() {
    ensureGraph();
}

void Animator::OnEnable() {
    ensureGraph();
    if (!keepStateOnDisable) machine_.reset();
}

void Animator::applyCurrent() {
    const AnimatorStateDef* s = currentDef();
    if (s == nullptr) return;
    // Another state means other tracks, so the binder starts afresh; a restart of the same state
    // keeps its bindings.
    if (machine_.currentState() != appliedState_) {
        binder_.reset();
        appliedState_ = machine_.currentState();
    }
    binder_.apply(gameObject(), *tracksOf(*s), stateTime());
}

void Animator::Update() {
    ensureGraph();
    const AnimatorStateDef* s = currentDef();
    if (s == nullptr) return;
    // Both speeds multiply: a 0.1 s frame at speeds 2 and 3 advances 0.6 s. A product of zero or
    // less leaves the time alone.
    machine_.advance(world().time().deltaTime() * speed * s->speed);
    // The state leaving shows its frame at the moment it ends before the next one starts.
    applyCurrent();
    // The pointer was taken before the transition, so this is the length of the state being left,
    // as exit times require.
    if (machine_.takeTransition(lengthOf(*s))) applyCurrent();
}

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& t) {
    t.field("parameters", &AnimatorController::parameters)
        .field("states", &AnimatorController::states)
        .field("transitions", &AnimatorController::transitions)
        .field("defaultState", &AnimatorController::defaultState);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("parameters", &Animator::parameters)
        .field("states", &Animator::states)
        .field("transitions", &Animator::transitions)
        .field("defaultState", &Animator::defaultState)
        .field("speed", &Animator::speed)
        .field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .method("SetTrigger", &Animator::SetTrigger)
        .method("ResetTrigger", &Animator::ResetTrigger)
        .method("Rebind", &Animator::Rebind);
}

void RegisterAnimatorTypes(TypeRegistry& registry) {
    registry.enumeration<AnimParameterType>(
        "AnimParameterType",
        {{"bool", AnimParameterType::Bool}, {"trigger", AnimParameterType::Trigger}});
    registry.enumeration<AnimConditionMode>(
        "AnimConditionMode", {{"if", AnimConditionMode::If}, {"ifNot", AnimConditionMode::IfNot}});
    registry.record<AnimParameter>("AnimParameter", [](TypeBuilder<AnimParameter>& t) {
        t.field("name", &AnimParameter::name)
            .field("type", &AnimParameter::type)
            .field("defaultValue", &AnimParameter::defaultValue);
    });
    registry.record<AnimCondition>("AnimCondition", [](TypeBuilder<AnimCondition>& t) {
        t.field("parameter", &AnimCondition::parameter).field("mode", &AnimCondition::mode);
    });
    registry.record<AnimTransition>("AnimTransition", [](TypeBuilder<AnimTransition>& t) {
        t.field("from", &AnimTransition::from)
            .field("to", &AnimTransition::to)
            .field("conditions", &AnimTransition::conditions)
            .field("hasExitTime", &AnimTransition::hasExitTime)
            .field("exitTime", &AnimTransition::exitTime);
    });
    registry.record<AnimatorStateDef>("AnimatorState", [](TypeBuilder<AnimatorStateDef>& t) {
        t.field("name", &AnimatorStateDef::name)
            .field("motion", &AnimatorStateDef::motion)
            .field("tracks", &AnimatorStateDef::tracks)
            .field("loop", &AnimatorStateDef::loop)
            .field("speed", &AnimatorStateDef::speed);
    });
    registry.asset<AnimatorController>("AnimatorController");
    registry.component<Animator>("Animator");
}

}  // namespace engine
