#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace game {

namespace detail {
// Out of line so that the header stays free of the logger.
void ReportHandlerFailure(const char* channel, const char* what) noexcept;
}  // namespace detail

// One handler's place on a channel, taken out again when the subscription is destroyed or
// reset. Move-only: exactly one owner can end it.
class Subscription {
  public:
    Subscription() noexcept = default;
    Subscription(Subscription&& other) noexcept
        : end_(std::exchange(other.end_, nullptr)),
          channel_(other.channel_),
          handler_(std::move(other.handler_)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            end_ = std::exchange(other.end_, nullptr);
            channel_ = other.channel_;
            handler_ = std::move(other.handler_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() noexcept {
        if (auto end = std::exchange(end_, nullptr)) end(channel_, handler_.get());
        handler_.reset();
    }
    explicit operator bool() const noexcept { return end_ != nullptr; }

  private:
    template <class Handler>
    friend class EventChannel;
    using End = void (*)(void* channel, const void* handler) noexcept;

    End end_ = nullptr;
    void* channel_ = nullptr;
    std::shared_ptr<const void> handler_;
};

// The subscriptions a component or record holds. They belong to its address, not to its
// values: a copy starts with none (so a cloned object never removes its original's handlers)
// and assigning new values keeps the ones held.
class Subscriptions {
  public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) noexcept {}
    Subscriptions& operator=(const Subscriptions&) noexcept { return *this; }
    bool operator==(const Subscriptions&) const noexcept { return true; }

    void Add(Subscription subscription) { held_.push_back(std::move(subscription)); }
    // Ends every subscription, newest first.
    void Clear() noexcept {
        while (!held_.empty()) held_.pop_back();
    }
    bool Empty() const noexcept { return held_.empty(); }

  private:
    std::vector<Subscription> held_;
};

// An ordered list of handlers that is replaced whole on every change, so a post can walk the
// list it started with while handlers add or remove handlers (or post again) under it.
template <class Handler>
class EventChannel {
  public:
    explicit constexpr EventChannel(const char* name) noexcept : name_(name) {}
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;

    // Appends; the same handler added twice is called twice.
    void Add(const Handler& handler) {
        if (!handler) return;
        auto current = handlers_.load();
        for (;;) {
            auto next = current ? std::make_shared<std::vector<Handler>>(*current)
                                : std::make_shared<std::vector<Handler>>();
            next->push_back(handler);
            if (handlers_.compare_exchange_weak(current, std::move(next))) {
                return;
            }
        }
    }

    // Adds the handler for as long as the returned subscription lives. The channel must
    // outlive it (the game's channels are static and outlive everything).
    [[nodiscard]] Subscription Subscribe(const Handler& handler) {
        Subscription subscription;
        if (!handler) return subscription;
        Add(handler);
        subscription.end_ = [](void* channel, const void* stored) noexcept {
            static_cast<EventChannel*>(channel)->Remove(*static_cast<const Handler*>(stored));
        };
        subscription.channel_ = this;
        subscription.handler_ = std::make_shared<const Handler>(handler);
        return subscription;
    }

    // Takes out the last registration equal to the handler; unknown handlers are ignored.
    void Remove(const Handler& handler) {
        auto current = handlers_.load();
        for (;;) {
            if (!current) return;
            auto found = std::find(current->rbegin(), current->rend(), handler);
            if (found == current->rend()) return;
            std::shared_ptr<const std::vector<Handler>> next;
            if (current->size() > 1) {
                auto copy = std::make_shared<std::vector<Handler>>(*current);
                copy->erase(copy->begin() + (std::distance(found, current->rend()) - 1));
                next = std::move(copy);
            }
            if (handlers_.compare_exchange_weak(current, std::move(next))) {
                return;
            }
        }
    }

    // Calls every handler registered when the post began, in order. A handler that throws is
    // logged and the rest still run.
    template <class... Args>
    void Post(Args&&... args) const {
        const auto snapshot = handlers_.load();
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                detail::ReportHandlerFailure(name_, e.what());
            } catch (...) {
                detail::ReportHandlerFailure(name_, "unknown exception");
            }
        }
    }

    std::size_t Count() const {
        const auto snapshot = handlers_.load();
        return snapshot ? snapshot->size() : 0;
    }

    const char* Name() const noexcept { return name_; }

  private:
    const char* name_;
    // Null while the channel has no handlers.
    std::atomic<std::shared_ptr<const std::vector<Handler>>> handlers_;
};

}  // namespace game
