#include "engine/platform/write_queue.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/ScopedEnv.hpp"

namespace {

using engine::WriteQueue;

// One job at a time, in order; while one runs, the newest job handed in waits and any older
// waiting job is dropped; the destructor waits for both.
TEST(WriteQueue, RunsJobsInOrderAndKeepsOnlyTheNewestWaitingOne) {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false, released = false;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    {
        WriteQueue queue(WriteQueue::Mode::threaded);
        const auto first = queue.submit([&]() -> std::string {
            std::unique_lock lock(mutex);
            ran.push_back(1);
            threads.push_back(std::this_thread::get_id());
            started = true;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
            return {};
        });
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return started; });
        }
        EXPECT_TRUE(queue.busy());
        for (int n : {2, 3, 4}) {
            queue.submit([&, n]() -> std::string {
                std::lock_guard lock(mutex);
                ran.push_back(n);
                threads.push_back(std::this_thread::get_id());
                return n == 4 ? "disk full" : "";
            });
        }
        {
            std::lock_guard lock(mutex);
            released = true;
            changed.notify_all();
        }
        queue.wait();
        EXPECT_FALSE(queue.busy());
        const auto outcomes = queue.takeOutcomes();
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_EQ(outcomes[0].ticket, first);
        EXPECT_EQ(outcomes[0].failure, "");
        EXPECT_EQ(outcomes[1].failure, "disk full");
        EXPECT_TRUE(queue.takeOutcomes().empty());

        queue.submit([&]() -> std::string {
            std::lock_guard lock(mutex);
            ran.push_back(5);
            return {};
        });
    }  // waits for the last job
    EXPECT_EQ(ran, (std::vector<int>{1, 4, 5}));
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
}

// Without threads each job runs at once on the caller's thread; a job that throws reports
// its failure instead.
TEST(WriteQueue, SynchronousModeRunsEachJobAtOnce) {
    WriteQueue queue(WriteQueue::Mode::synchronous);
    std::thread::id where;
    queue.submit([&]() -> std::string {
        where = std::this_thread::get_id();
        return {};
    });
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_FALSE(queue.busy());
    queue.submit([]() -> std::string { throw std::runtime_error("out of memory"); });
    const auto outcomes = queue.takeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].failure, "out of memory");
}

TEST(WriteQueue, TheEnvironmentCanTurnTheThreadOff) {
#ifdef OLDHOUSE_NO_SAVE_THREAD
    GTEST_SKIP() << "this build has no save thread";
#endif
    const std::pair<std::optional<std::string>, WriteQueue::Mode> cases[] = {
        {std::nullopt, WriteQueue::Mode::threaded},
        {"1", WriteQueue::Mode::threaded},
        {"0", WriteQueue::Mode::synchronous},
        {"off", WriteQueue::Mode::synchronous},
    };
    for (const auto& [setting, mode] : cases) {
        oldhouse_test::ScopedEnv env("OLDHOUSE_SAVE_THREAD", setting);
        EXPECT_EQ(WriteQueue::defaultMode(), mode) << setting.value_or("unset");
    }
}

}  // namespace
