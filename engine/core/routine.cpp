/*
 * Connects the awaitable types to the state the scheduler keeps for each routine. A co_await that
 * suspends records there what the routine waits for: a frame, a time, a condition or another
 * routine. Nothing here resumes a routine. The promise must have its state set before the routine
 * reaches one of these waits.
 */
#include "engine/core/routine.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/core/scheduler_state.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

detail::RoutineState& stateOf(Routine::CoHandle h) {
    return *h.promise().state;
}

void waitFrames(detail::RoutineState& s, detail::RoutineState::Wait kind) {
    s.wait = kind;
    // Even a wait of zero seconds or a condition that already holds lasts until the next frame.
    s.readyFrame = s.world->time().frameCount() + 1;
}

}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    const std::string owner =
        state != nullptr && state->owner != nullptr && !state->owner->isDestroyed()
            ? state->owner->name()
            : std::string("?");
    try {
        // The coroutine calls this from inside its own handler, so a bare throw brings the
        // exception back to be sorted by type.
        throw;
    } catch (const std::exception& e) {
        spdlog::error("routine on '{}' ended by an exception: {}", owner, e.what());
    } catch (...) {
        spdlog::error("routine on '{}' ended by an unknown exception", owner);
    }
}

RoutineHandle Routine::promise_type::await_transform(Routine&& nested) {
    // Without an owner the empty handle reads as not running, so the co_await goes straight on and
    // nested is not started.
    if (state == nullptr || state->owner == nullptr) return {};
    return state->owner->StartRoutine(std::move(nested));
}

bool RoutineHandle::running() const {
    const auto s = state_.lock();
    return s && !s->ended;
}

void RoutineHandle::await_suspend(Routine::CoHandle awaiting) const {
    auto& s = stateOf(awaiting);
    s.wait = detail::RoutineState::Wait::Routine;
    s.child = state_.lock();
    // The link to the child is owning and the one back is weak, so the two states do not keep each
    // other alive.
    if (s.child) s.child->waiter = s.weak_from_this();
}

void NextFrame::await_suspend(Routine::CoHandle h) const {
    waitFrames(stateOf(h), detail::RoutineState::Wait::Frame);
}

void WaitSeconds::await_suspend(Routine::CoHandle h) const {
    auto& s = stateOf(h);
    waitFrames(s, detail::RoutineState::Wait::GameTime);
    // Game time at the moment of waiting plus the delay: 0.5 seconds awaited at 10.0 gives 10.5.
    s.until = s.world->time().time() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::CoHandle h) const {
    auto& s = stateOf(h);
    waitFrames(s, detail::RoutineState::Wait::RealTime);
    s.until = s.world->time().realtimeSinceStartup() + seconds;
}

void WaitUntil::await_suspend(Routine::CoHandle h) const {
    auto& s = stateOf(h);
    waitFrames(s, detail::RoutineState::Wait::Until);
    s.condition = condition;
}

void WaitWhile::await_suspend(Routine::CoHandle h) const {
    auto& s = stateOf(h);
    waitFrames(s, detail::RoutineState::Wait::While);
    s.condition = condition;
}

}  // namespace engine
