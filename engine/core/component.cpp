/*
 * Connects a component to its object and world: most calls here check that there is an owner, then
 * hand the work to the world. Routines and scheduled calls live in the world's lists, tagged with
 * the component that started them, and stopping or cancelling finds them by that tag. Without an
 * owner, scheduling, cancelling and stopping all do nothing.
 */
#include "engine/core/component.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scheduler_state.hpp"
#include "engine/core/world.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

const std::string& Component::name() const {
    return owner_->name();
}

void Component::setEnabled(bool on) {
    // The transform cannot be disabled, so a request to do so is dropped silently.
    if (enabled_ == on || owner_ == nullptr || this == &owner_->transform()) return;
    enabled_ = on;
    world().hierarchyChanged();
    // Before Awake only the flag is stored, and no enable or disable step is triggered from here.
    if (awoken_ && !destroyed_) world().syncEnabled(*this);
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner_ == nullptr) {
        spdlog::error("StartRoutine on a component that belongs to no object");
        return {};
    }
    return world().startRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    // The handle holds a weak reference, so one whose routine is already gone is simply ignored.
    const auto s = routine.state_.lock();
    if (!s || s->ended) return;
    if (s->owner != this) {
        spdlog::warn("'{}': StopRoutine of a routine started on another component", name());
        return;
    }
    world().stopRoutine(*s);
}

void Component::StopAllRoutines() {
    if (owner_ == nullptr) return;
    world().stopRoutinesWhere([this](const detail::RoutineState& s) { return s.owner == this; });
}

void Component::scheduleCall(std::shared_ptr<const detail::MethodKey> key, float delay, float rate,
                             bool repeating) {
    if (owner_ == nullptr || destroyed_) return;
    // Written as a negation so that a NaN rate is refused too.
    if (repeating && !(rate > 0.0f)) {
        spdlog::error("'{}': InvokeRepeating needs a rate above 0 (got {})", name(), rate);
        return;
    }
    auto call = std::make_unique<detail::ScheduledCall>();
    call->owner = this;
    call->key = std::move(key);
    // Due in game time: at time 10 a delay of 0.5 gives 10.5, and a negative delay counts as 0.
    call->due = world().time().time() + (delay > 0.0f ? delay : 0.0f);
    call->rate = rate;
    call->repeating = repeating;
    world().calls_.push_back(std::move(call));
}

void Component::cancelCalls(const detail::MethodKey* key) {
    if (owner_ == nullptr) return;
    for (auto& c : world().calls_)
        if (c->owner == this && !c->cancelled && (key == nullptr || c->key->same(*key)))
            c->cancelled = true;
}

bool Component::hasCalls(const detail::MethodKey* key) const {
    if (owner_ == nullptr) return false;
    for (const auto& c : world().calls_)
        if (c->owner == this && !c->cancelled && (key == nullptr || c->key->same(*key)))
            return true;
    return false;
}

void Component::reportForeignMethod(const char* typeName) const {
    // name() reads the owner, so it is used only when there is one.
    spdlog::error("'{}': scheduled a method of {}, which this component is not",
                  owner_ != nullptr ? name() : std::string("?"), typeName);
}

}  // namespace engine
