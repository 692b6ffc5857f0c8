#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/method_binding.hpp"

namespace engine {

class ValueType;
template <class T>
const ValueType& valueType();

// What a button click, press or release (or a film's end) calls: the calls authored in the
// scene, then the listeners added by code, in the order they were added. In scene files it is
// written as the list of its authored calls.
class BoundEvent {
  public:
    using Listener = std::function<void()>;
    using ListenerId = std::size_t;

    std::vector<MethodBinding> calls;

    // Returns an id for removeListener.
    ListenerId addListener(Listener fn);
    void removeListener(ListenerId id);
    // Code listeners only; the authored calls stay.
    void removeAllListeners();
    std::size_t listenerCount() const { return listeners_.size(); }

    // A listener may add or remove listeners, or destroy the receivers of later calls: the
    // lists are copied first and destroyed receivers are skipped.
    void invoke() const;

    // A clone of a component keeps the authored calls; code listeners belong to the original.
    BoundEvent() = default;
    BoundEvent(const BoundEvent& o) : calls(o.calls) {}
    BoundEvent& operator=(const BoundEvent& o) {
        calls = o.calls;
        return *this;
    }
    BoundEvent(BoundEvent&&) = default;
    BoundEvent& operator=(BoundEvent&&) = default;

  private:
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners_;
    ListenerId nextId_ = 1;
};

// Scene files write an event as the list of its calls.
template <>
const ValueType& valueType<BoundEvent>();

}  // namespace engine
