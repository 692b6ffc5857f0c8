#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

// The one optional argument a scene-authored call may carry.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;

// A call authored in a scene: a target object, a component type on it and a method of that
// type, with an optional argument. Buttons (click, press, release) and film signals hold lists
// of these. The loader binds it; invoking a binding whose target is gone does nothing.
class MethodBinding {
  public:
    using Call = std::function<void(Trackable& receiver, const MethodArg& arg)>;

    // As authored.
    std::string targetPath;
    std::string component;  // type name; empty for the object itself ("SetActive")
    std::string method;
    MethodArg arg;

    // Binds the call to a live receiver (a component, or the object itself).
    void bind(Handle<Trackable> receiver, Call call) {
        receiver_ = std::move(receiver);
        call_ = std::move(call);
    }
    bool bound() const { return call_ != nullptr && static_cast<bool>(receiver_); }
    const Handle<Trackable>& receiver() const { return receiver_; }

    // Calls the method if its receiver still exists; true if it was called.
    bool invoke() const {
        Trackable* r = receiver_.get();
        if (r == nullptr || !call_) return false;
        call_(*r, arg);
        return true;
    }

  private:
    Handle<Trackable> receiver_;
    Call call_;
};

// Invokes each binding in order. A call may destroy later receivers; those are skipped.
inline void invokeAll(const std::vector<MethodBinding>& bindings) {
    // Copy first: a call may rebuild the list it came from.
    const std::vector<MethodBinding> calls = bindings;
    for (const auto& b : calls) b.invoke();
}

}  // namespace engine
