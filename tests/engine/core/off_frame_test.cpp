// Work kept off the frame: on a thread where there are threads, at once where there are none
// (the page), and never a future that nobody will ever make ready.
#include "engine/core/off_frame.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace engine {
namespace {

TEST(RunOffFrame, WithoutThreadsRunsAtOnceOnTheCallersThreadAndIsReady) {
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id ranOn;
    auto result = RunOffFrame(
        [&] {
            ranOn = std::this_thread::get_id();
            return std::string("decoded");
        },
        false);
    EXPECT_EQ(ranOn, caller);
    ASSERT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(result.get(), "decoded");

    int calls = 0;
    auto nothing = RunOffFrame([&] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nothing.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

TEST(RunOffFrame, WithThreadsRunsOnAnotherThread) {
    const std::thread::id caller = std::this_thread::get_id();
    auto result = RunOffFrame([] { return std::this_thread::get_id(); }, true);
    EXPECT_NE(result.get(), caller);
}

}  // namespace
}  // namespace engine
