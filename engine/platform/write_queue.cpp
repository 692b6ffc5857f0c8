#include "engine/platform/write_queue.hpp"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <system_error>

namespace engine {

namespace {

std::string run_job(const WriteQueue::Job& job) {
    try {
        return job();
    } catch (const std::exception& e) {
        return e.what();  // out of memory, say: the next write tries again
    } catch (...) {
        return "the write failed";
    }
}

}  // namespace

WriteQueue::Mode WriteQueue::defaultMode() {
#ifdef OLDHOUSE_NO_SAVE_THREAD
    return Mode::synchronous;
#else
    const char* setting = std::getenv("OLDHOUSE_SAVE_THREAD");
    if (setting != nullptr && (std::strcmp(setting, "0") == 0 || std::strcmp(setting, "off") == 0))
        return Mode::synchronous;
    return Mode::threaded;
#endif
}

WriteQueue::WriteQueue(Mode mode) : mode_(mode) {}

WriteQueue::~WriteQueue() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool WriteQueue::startThread() {
    if (thread_.joinable()) return true;
    try {
        thread_ = std::thread([this] { run(); });
        return true;
    } catch (const std::system_error& e) {
        spdlog::warn("saves are written in the frame that makes them: no thread for them ({})",
                     e.what());
        return false;
    }
}

std::uint64_t WriteQueue::submit(Job job) {
    // Started on first use: a run that never saves has no thread. Where none can start (a page
    // without threads), writing in the frame still saves.
    if (mode_ == Mode::threaded && !startThread()) mode_ = Mode::synchronous;
    if (mode_ == Mode::synchronous) {
        const std::uint64_t ticket = ++lastTicket_;
        std::string failure = run_job(job);
        std::lock_guard lock(mutex_);
        outcomes_.push_back({ticket, std::move(failure)});
        return ticket;
    }
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = ++lastTicket_;
        next_ = std::move(job);
        nextTicket_ = ticket;
    }
    changed_.notify_all();
    return ticket;
}

void WriteQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return next_.has_value() || stopping_; });
        if (!next_) return;  // stopping, and nothing is left to write
        Job job = std::move(*next_);
        next_.reset();
        const std::uint64_t ticket = nextTicket_;
        running_ = true;
        lock.unlock();
        std::string failure = run_job(job);
        job = nullptr;
        lock.lock();
        running_ = false;
        outcomes_.push_back({ticket, std::move(failure)});
        changed_.notify_all();
    }
}

void WriteQueue::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !running_ && !next_.has_value(); });
}

bool WriteQueue::busy() const {
    std::lock_guard lock(mutex_);
    return running_ || next_.has_value();
}

std::vector<WriteQueue::Outcome> WriteQueue::takeOutcomes() {
    std::lock_guard lock(mutex_);
    std::vector<Outcome> out = std::move(outcomes_);
    outcomes_.clear();
    return out;
}

}  // namespace engine
