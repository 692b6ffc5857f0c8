#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <type_traits>

namespace game {

template <class Signature>
class Delegate;

// A member function bound to its object. Two delegates are equal when they name the same
// object and the same method, so a handler can be removed by building it again.
template <class R, class... Args>
class Delegate<R(Args...)> {
  public:
    constexpr Delegate() noexcept = default;

    template <class C, class B>
    requires std::derived_from<C, B> Delegate(C* target, R (B::*method)(Args...))
    noexcept : target_(static_cast<B*>(target)), invoke_(&Invoke<B, R (B::*)(Args...)>) {
        Store(method);
    }

    template <class C, class B>
    requires std::derived_from<C, B> Delegate(const C* target, R (B::*method)(Args...) const)
    noexcept
        : target_(const_cast<B*>(static_cast<const B*>(target))),
          invoke_(&Invoke<const B, R (B::*)(Args...) const>) {
        Store(method);
    }

    // Calling an empty delegate does nothing (and yields R{} when R is not void).
    R operator()(Args... args) const {
        if (invoke_ == nullptr) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return invoke_(target_, method_, static_cast<Args&&>(args)...);
    }

    explicit operator bool() const noexcept { return invoke_ != nullptr; }
    const void* target() const noexcept { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a.target_ == b.target_ && a.invoke_ == b.invoke_ && a.method_ == b.method_;
    }

  private:
    // Member function pointers are two words in the Itanium ABI whatever the class.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Thunk = R (*)(void*, const MethodBytes&, Args...);

    template <class M>
    void Store(M method) noexcept {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member function pointer too large");
        static_assert(std::is_trivially_copyable_v<M>);
        std::memcpy(method_.data(), &method, sizeof(M));
    }

    // One thunk per (class, method type): the thunk address tells classes apart, the stored
    // bytes tell methods apart.
    template <class B, class M>
    static R Invoke(void* target, const MethodBytes& bytes, Args... args) {
        M method;
        std::memcpy(&method, bytes.data(), sizeof(M));
        return (static_cast<B*>(target)->*method)(static_cast<Args&&>(args)...);
    }

    void* target_ = nullptr;
    Thunk invoke_ = nullptr;
    MethodBytes method_{};
};

}  // namespace game
