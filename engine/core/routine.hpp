#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineHandle;
namespace detail {
struct RoutineState;
}

// The return type of a routine: a C++20 coroutine run by the world, once per frame, on a
// component.
//
//   Routine Lamp::Blink() {
//       co_await WaitSeconds{0.5f};          // game time
//       co_await WaitRealSeconds{1.0f};      // real time, ignores the time scale
//       co_await NextFrame{};
//       co_await WaitUntil{[this] { return ready; }};
//       co_await StartRoutine(Fade());       // wait for another routine to end
//       co_await Fade();                     // the same: started on this routine's owner
//   }
//   StartRoutine(Blink());
//
// A Routine does nothing until it is passed to Component::StartRoutine, which runs its first
// segment at once (up to the first co_await). A Routine that is never started is freed
// without running. Every wait lasts at least until the next frame's routine slot; waiting for
// a routine that has already ended does not suspend. An exception escaping a routine is
// logged and ends that routine.
class [[nodiscard]] Routine {
  public:
    struct promise_type {
        detail::RoutineState* state = nullptr;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        // `co_await Other()` starts Other on the same owner and waits for it.
        RoutineHandle await_transform(Routine&& nested);
        template <class Awaitable>
        Awaitable&& await_transform(Awaitable&& a) noexcept {
            return std::forward<Awaitable>(a);
        }
    };
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    // Hands the coroutine frame over to the caller (the scheduler).
    CoHandle release() { return std::exchange(h_, nullptr); }

  private:
    explicit Routine(CoHandle h) : h_(h) {}
    CoHandle h_;
};

// Refers to a started routine. Reads false once the routine has ended (finished or stopped).
// Awaiting it inside another routine waits until it ends.
class RoutineHandle {
  public:
    RoutineHandle() = default;

    bool running() const;
    explicit operator bool() const { return running(); }
    bool operator==(const RoutineHandle& o) const {
        return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
    }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::CoHandle awaiting) const;
    void await_resume() const noexcept {}

  private:
    friend class Component;
    friend class World;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

// Resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

// Resume once this many seconds of game time have passed (stops while the time scale is 0).
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

// Resume once this many seconds of real time have passed, whatever the time scale.
struct WaitRealSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

// Resume in the first frame, from the next one on, in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

// Resume in the first frame, from the next one on, in which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
