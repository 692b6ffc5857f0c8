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
