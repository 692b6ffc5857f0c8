#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
class Component;

namespace detail {

// Identity of a scheduled member function: the same type and the same member pointer.
struct MethodKey {
    virtual ~MethodKey() = default;
    virtual bool same(const MethodKey& other) const = 0;
    virtual void call(Component& target) const = 0;
};

template <class D>
struct MethodKeyT final : MethodKey {
    explicit MethodKeyT(void (D::*m)()) : method(m) {}
    bool same(const MethodKey& other) const override {
        const auto* o = dynamic_cast<const MethodKeyT*>(&other);
        return o != nullptr && o->method == method;
    }
    void call(Component& target) const override;
    void (D::*method)();
};

}  // namespace detail

// Base of every scene component. Components are owned by their object and made with
// GameObject::addComponent<T>(); the object, the world and the transform are not known in
// the constructor, so set-up that needs them belongs in Awake.
//
// Steps the world calls (all optional overrides):
//   Awake       once, when the component is created on a live object, when its scene is
//               built or its object is cloned; in hierarchy order, even if inactive.
//   OnEnable    each time it becomes enabled and active in hierarchy (after Awake).
//   OnDisable   on the opposite change, and before destruction.
//   Start       once, before the first Update; a component that becomes active during a
//               frame starts in the next frame's start slot.
//   Update / LateUpdate   every frame while active and enabled.
//   OnApplicationPause    when the app goes to the background (true) or returns (false).
//   OnDestroy   at the end of the frame in which it (or its object) was destroyed, after
//               OnDisable; only if Awake ran.
// Taps (to the enabled components of an object with an enabled 2D collider):
//   OnPointerDown on press over the object, OnPointerDrag every later frame while held,
//   OnPointerUp on release (wherever), OnTap on release over the same object.
// Trigger zones: OnTriggerEnter2D / OnTriggerExit2D with the other collider.
//
// Copy-constructible components get clone() from ComponentT<Derived>; the copy keeps the
// enabled flag and the component's own fields, never the engine state (routines, scheduled
// calls, lifecycle).
class Component : public Trackable {
  public:
    ~Component() override;

    // A copy of this component for Instantiate. Use ComponentT<Derived> rather than writing it.
    virtual std::unique_ptr<Component> clone() const = 0;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    // True from the Destroy call on (for the component or its object).
    bool isDestroyed() const { return destroyed_; }

    Handle<Component> handle() const { return Handle<Component>(const_cast<Component*>(this)); }
    // A typed handle to this component; none if it is not a T.
    template <class T>
    Handle<T> handleOf() const {
        return Handle<T>(dynamic_cast<T*>(const_cast<Component*>(this)));
    }
    // A component of the same object (see GameObject::getComponent).
    template <class T>
    T* getComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnDestroy() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    virtual void OnTap() {}
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

    // --- Routines: stopped by StopRoutine, when the object becomes inactive in hierarchy, and
    // when the component or its object is destroyed (not by disabling the component).
    // Starting one on an inactive or destroyed component logs a warning and returns an
    // ended handle.
    RoutineHandle StartRoutine(Routine routine);
    // Only routines started on this component; others are left alone (with a warning).
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // --- Scheduled calls of member functions, in game time, from the scheduled-call slot of
    // the first frame at which they are due. They still fire while the object is inactive or
    // the component disabled; they end with CancelInvoke or destruction. A repeating call
    // fires at most once per frame and keeps its rhythm (due += rate). A rate <= 0 is
    // refused with an error.
    template <class D>
    requires std::derived_from<D, Component>
    void Invoke(void (D::*method)(), float delaySeconds) {
        schedule<D>(method, delaySeconds, 0.0f, false);
    }
    template <class D>
    requires std::derived_from<D, Component>
    void InvokeRepeating(void (D::*method)(), float delaySeconds, float rateSeconds) {
        schedule<D>(method, delaySeconds, rateSeconds, true);
    }
    template <class D>
    requires std::derived_from<D, Component>
    void CancelInvoke(void (D::*method)()) {
        const detail::MethodKeyT<D> key(method);
        cancelCalls(&key);
    }
    void CancelInvoke() { cancelCalls(nullptr); }
    template <class D>
    requires std::derived_from<D, Component>
    bool IsInvoking(void (D::*method)()) const {
        const detail::MethodKeyT<D> key(method);
        return hasCalls(&key);
    }
    bool IsInvoking() const { return hasCalls(nullptr); }

  protected:
    Component() = default;
    // Copies the enabled flag only; the engine state of the copy starts fresh.
    Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class GameObject;
    friend class World;
    friend class Transform;

    // Engine-side bookkeeping around OnEnable / OnDisable (cameras, colliders register here)
    // so that overriding the public steps can never break it.
    virtual void engineEnable() {}
    virtual void engineDisable() {}

    template <class D>
    void schedule(void (D::*method)(), float delay, float rate, bool repeating) {
        if (dynamic_cast<D*>(this) == nullptr) {
            reportForeignMethod(typeid(D).name());
            return;
        }
        scheduleCall(std::make_shared<detail::MethodKeyT<D>>(method), delay, rate, repeating);
    }
    void scheduleCall(std::shared_ptr<const detail::MethodKey> key, float delay, float rate,
                      bool repeating);
    void cancelCalls(const detail::MethodKey* key);
    bool hasCalls(const detail::MethodKey* key) const;
    void reportForeignMethod(const char* typeName) const;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyStepDone_ = false;
};

template <class D>
void detail::MethodKeyT<D>::call(Component& target) const {
    (static_cast<D&>(target).*method)();
}

// Gives a copy-constructible component its clone(). For a component deriving from another
// component class, name that class as Base:
//   class Door : public ComponentT<Door> {...};
//   class Gate : public ComponentT<Gate, Door> {...};
template <class Derived, class Base = Component>
class ComponentT : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

  protected:
    ComponentT() = default;
    ComponentT(const ComponentT&) = default;
};

}  // namespace engine
