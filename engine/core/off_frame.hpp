#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace engine {

// A page that is not cross-origin isolated has no threads. There, std::async's failure to start
// one leaves libc++ waiting on a result no thread will ever set: the page freezes for good.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// Work kept off the frame where a thread can be had; without one it runs now and its future
// is ready at once, so whoever waits for it finds it done.
template <typename F>
auto RunOffFrame(F work, bool threads = kThreadsAvailable)
    -> std::future<std::invoke_result_t<F&>> {
    using Result = std::invoke_result_t<F&>;
    if (threads) {
        try {
            return std::async(std::launch::async, std::move(work));
        } catch (const std::system_error&) {
            // No thread to be had after all: as without threads.
        }
    }
    std::promise<Result> done;
    if constexpr (std::is_void_v<Result>) {
        work();
        done.set_value();
    } else {
        done.set_value(work());
    }
    return done.get_future();
}

}  // namespace engine
