#pragma once

// Internal to the engine core: the bookkeeping behind routines, scheduled calls and trigger
// contacts. Game code has no business here.

#include <functional>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class World;
class Collider2D;

namespace detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Wait { Frame, GameTime, RealTime, Until, While, Routine };

    Routine::CoHandle frame;
    Component* owner = nullptr;
    World* world = nullptr;

    Wait wait = Wait::Frame;
    int readyFrame = 0;  // not resumed before this frame
    double until = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> child;  // the routine being waited for
    std::weak_ptr<RoutineState> waiter;   // the routine waiting for this one

    bool running = false;  // inside resume()
    bool stopRequested = false;
    bool ended = false;  // finished or stopped; the frame is gone
};

struct ScheduledCall {
    Component* owner = nullptr;
    std::shared_ptr<const MethodKey> key;
    double due = 0.0;
    float rate = 0.0f;
    bool repeating = false;
    bool cancelled = false;
};

struct TriggerPair {
    Handle<Collider2D> trigger;
    Handle<Collider2D> other;
};

}  // namespace detail
}  // namespace engine
