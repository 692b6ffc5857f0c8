#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Runs writes one at a time, in order, on a thread of its own, so that no frame waits for the
// disk. A job handed in while another runs waits as the next one; a newer job replaces a
// waiting one (each carries the whole state, so the last one is what must reach the disk).
// Synchronous mode runs each job at once on the caller's thread, for builds without threads.
class WriteQueue {
  public:
    enum class Mode { threaded, synchronous };

    // A job returns why it failed, or empty.
    using Job = std::function<std::string()>;

    struct Outcome {
        std::uint64_t ticket = 0;
        std::string failure;
    };

    explicit WriteQueue(Mode mode = defaultMode());
    // Waits for the job in flight and the waiting one.
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    Mode mode() const { return mode_; }

    // Hands a job in; its ticket comes back with its outcome. A waiting job it replaces never
    // runs, and its ticket does not come back.
    std::uint64_t submit(Job job);
    // Until no job runs or waits.
    void wait();
    // True while a job runs or waits.
    bool busy() const;
    // The outcomes of the jobs finished since the last call, in order.
    std::vector<Outcome> takeOutcomes();

    // Threaded unless the build says otherwise (OLDHOUSE_NO_SAVE_THREAD) or
    // $OLDHOUSE_SAVE_THREAD is "0" or "off".
    static Mode defaultMode();

  private:
    bool startThread();
    void run();

    Mode mode_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> next_;
    std::uint64_t nextTicket_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::uint64_t lastTicket_ = 0;
    std::vector<Outcome> outcomes_;
    std::thread thread_;
};

}  // namespace engine
