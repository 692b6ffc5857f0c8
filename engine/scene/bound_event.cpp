/*
 * Runs the calls stored in an event, then its code listeners, and lets the reflection system treat
 * the event as a plain list. BoundEventType passes each operation on to the list type of the calls
 * vector, so reading or writing an event never touches its listeners.
 */
#include "engine/scene/bound_event.hpp"

#include <algorithm>

#include "engine/scene/reflect.hpp"

namespace engine {

BoundEvent::ListenerId BoundEvent::addListener(Listener fn) {
    const ListenerId id = nextId_++;
    // An empty function still uses up an id but is not stored; removing that id later simply
    // matches nothing.
    if (fn) listeners_.emplace_back(id, std::make_shared<Listener>(std::move(fn)));
    return id;
}

void BoundEvent::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& e) { return e.first == id; });
}

void BoundEvent::removeAllListeners() {
    listeners_.clear();
}

void BoundEvent::invoke() const {
    invokeAll(calls);
    // Copied after the authored calls have run, so a listener they add is still called this time.
    // One added by a listener waits for the next invoke, and one removed by a listener still runs
    // now. The shared pointers keep a function alive while it removes itself.
    const auto snapshot = listeners_;
    for (const auto& [id, fn] : snapshot) (*fn)();
}

namespace {

using Calls = std::vector<MethodBinding>;

class BoundEventType final : public ValueType {
  public:
    BoundEventType() : ValueType(ValueKind::List, typeid(BoundEvent)) {}
    std::string describe(const TypeRegistry& r) const override {
        return valueType<Calls>().describe(r);
    }
    void read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const override {
        valueType<Calls>().read(&static_cast<BoundEvent*>(v)->calls, j, at, ctx);
    }
    Json write(const void* v, const WriteContext& ctx) const override {
        return valueType<Calls>().write(&static_cast<const BoundEvent*>(v)->calls, ctx);
    }
    const ValueType* elementType() const override { return valueType<Calls>().elementType(); }
    std::size_t size(const void* v) const override {
        return static_cast<const BoundEvent*>(v)->calls.size();
    }
    void* element(void* v, std::size_t i) const override {
        return valueType<Calls>().element(&static_cast<BoundEvent*>(v)->calls, i);
    }
};

}  // namespace

template <>
const ValueType& valueType<BoundEvent>() {
    static const BoundEventType t;
    return t;
}

}  // namespace engine
