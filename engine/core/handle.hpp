#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Trackable;

namespace detail {

// Shared by every handle to one target. `target` is cleared the moment the target is
// destroyed (the destroy call, not the end of the frame), so all handles read none at once.
struct ControlBlock {
    Trackable* target = nullptr;
};

// While an object tree is cloned, maps the control blocks of the template subtree to the
// blocks of their clones, so handles copied inside the clone point into the clone.
using RemapTable = std::unordered_map<const ControlBlock*, std::shared_ptr<ControlBlock>>;
inline thread_local const RemapTable* activeRemap = nullptr;

inline std::shared_ptr<ControlBlock> remapped(const std::shared_ptr<ControlBlock>& cb) {
    if (activeRemap != nullptr && cb) {
        const auto it = activeRemap->find(cb.get());
        if (it != activeRemap->end()) return it->second;
    }
    return cb;
}

}  // namespace detail

// Base of everything a Handle can point to: scene objects, components, scenes and assets.
// The control block is made on the first handle, so untracked objects cost one pointer.
class Trackable {
  public:
    Trackable() = default;
    // A copy is a new target: it never shares the original's handles, except while an object
    // tree is being cloned, when it takes over the block prepared for the clone.
    Trackable(const Trackable& other) {
        if (detail::activeRemap != nullptr && other.control_) {
            const auto it = detail::activeRemap->find(other.control_.get());
            if (it != detail::activeRemap->end()) {
                control_ = it->second;
                control_->target = this;
            }
        }
    }
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { releaseHandles(); }

    // The shared block of this target; none-reading once the target is released.
    const std::shared_ptr<detail::ControlBlock>& control() const {
        if (!control_) {
            control_ = std::make_shared<detail::ControlBlock>();
            control_->target = released_ ? nullptr : const_cast<Trackable*>(this);
        }
        return control_;
    }

  protected:
    // From now on every handle to this target reads none.
    void releaseHandles() {
        released_ = true;
        if (control_) control_->target = nullptr;
    }
    bool handlesReleased() const { return released_; }
    // Used by the cloner for objects it builds itself rather than copies.
    void adoptControl(std::shared_ptr<detail::ControlBlock> cb) {
        control_ = std::move(cb);
        control_->target = this;
    }
    friend class World;

  private:
    mutable std::shared_ptr<detail::ControlBlock> control_;
    bool released_ = false;
};

// A weak reference to a scene object, a component (any subclass), a scene or an asset.
// Reads as none (false, get() == nullptr) from the moment its target is destroyed.
// Equality and hashing are by identity and stay stable after the target is gone.
// T may be incomplete where the handle is declared (a member of a forward-declared type).
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: none, implicitly
    Handle(T* target) {        // NOLINT: implicit, like a pointer
        if (target != nullptr) cb_ = detail::remapped(target->control());
    }
    Handle(T& target) : Handle(&target) {}  // NOLINT
    // Upcasts are implicit; downcasts go through handle_cast.
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : cb_(detail::remapped(other.cb_)) {}  // NOLINT

    Handle(const Handle& other) : cb_(detail::remapped(other.cb_)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(const Handle& other) {
        cb_ = detail::remapped(other.cb_);
        return *this;
    }
    Handle& operator=(Handle&&) noexcept = default;
    Handle& operator=(std::nullptr_t) {
        cb_.reset();
        return *this;
    }

    T* get() const {
        static_assert(std::is_base_of_v<Trackable, std::remove_cv_t<T>>,
                      "Handle targets derive from engine::Trackable");
        if (!cb_ || cb_->target == nullptr) return nullptr;
        return static_cast<T*>(cb_->target);
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { cb_.reset(); }

    // Same target (or both empty). A handle to a destroyed target still equals other handles
    // to it; use operator bool to ask whether it is alive.
    template <class U>
    bool operator==(const Handle<U>& o) const {
        return cb_ == o.cb_;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    std::strong_ordering operator<=>(const Handle<U>& o) const {
        return std::compare_three_way{}(cb_.get(), o.cb_.get());
    }
    std::size_t hash() const { return std::hash<const void*>{}(cb_.get()); }

  private:
    template <class U>
    friend class Handle;
    template <class To, class From>
    friend Handle<To> handle_cast(const Handle<From>&);

    std::shared_ptr<detail::ControlBlock> cb_;
};

// A handle of a derived type, or none if the target is gone or is not a To.
template <class To, class From>
Handle<To> handle_cast(const Handle<From>& h) {
    Handle<To> out;
    if (dynamic_cast<To*>(h.get()) != nullptr) out.cb_ = h.cb_;
    return out;
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& h) const noexcept { return h.hash(); }
};
