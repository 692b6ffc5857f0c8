#pragma once

#include <string>
#include <vector>

#include "engine/anim/state_machine.hpp"
#include "engine/anim/timeline.hpp"
#include "engine/core/component.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

// One state of a controller and what it plays: a timeline asset (motion) or inline tracks.
struct AnimatorStateDef {
    std::string name;
    Handle<Timeline> motion;
    std::vector<Track> tracks;
    // Starts over at the end; otherwise it holds its last frame.
    bool loop = true;
    float speed = 1.0f;
};

// The states, parameters and transitions an animator runs; shareable as a data asset
// {"type": "AnimatorController", ...}.
struct AnimatorController : Trackable {
    std::vector<AnimParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimTransition> transitions;
    std::string defaultState;  // empty: the first state

    static void Reflect(TypeBuilder<AnimatorController>& t);
};

// An animation controller on an object: bool parameters and triggers move it between
// states, and the current state's tracks animate the object and its descendants every frame
// in game time. Transitions are instantaneous. Each time it becomes enabled it starts over in
// the default state with default parameters (unless keepStateOnDisable).
class Animator final : public ComponentT<Animator> {
  public:
    // The controller asset; when not set the inline definition below is used.
    Handle<AnimatorController> controller;
    std::vector<AnimParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimTransition> transitions;
    std::string defaultState;
    float speed = 1.0f;
    bool keepStateOnDisable = false;

    Animator() = default;
    Animator(const Animator& o);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Jumps to a state, at a fraction of its length.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    // The default state, default parameters, time 0.
    void Rebind();

    const std::string& currentState() const { return machine_.currentStateName(); }
    float timeInState() const { return machine_.timeInState(); }
    // Seconds into the current state's timeline (wrapped or held).
    float stateTime() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(TypeBuilder<Animator>& t);

  private:
    void ensureGraph();
    const AnimatorStateDef* currentDef() const;
    const std::vector<Track>* tracksOf(const AnimatorStateDef& s) const;
    float lengthOf(const AnimatorStateDef& s) const;
    void applyCurrent();

    StateMachine machine_;
    AnimatorController* built_ = nullptr;
    bool graphBuilt_ = false;
    int appliedState_ = -1;
    TrackBinder binder_;
};

void RegisterAnimatorTypes(TypeRegistry& registry);

}  // namespace engine
