#include "engine/platform/rewarded_video.hpp"

#include <spdlog/spdlog.h>

#include <system_error>

#include "engine/core/json_limits.hpp"
#include "engine/core/off_frame.hpp"
#include "engine/platform/atomic_file.hpp"

namespace engine {

namespace {

// A film file is a few hundred bytes.
constexpr std::size_t kMaxFilmFileBytes = 64 * 1024;
// The range message in ReadRewardedFilm spells this number out, so the two must change together.
constexpr double kMaxFilmSeconds = 120.0;

}  // namespace

std::optional<RewardedFilm> ReadRewardedFilm(const std::string& text, std::string* error) {
    std::string why;
    const auto json = parseJsonBounded(text, &why);
    // The nullopt returned here converts to the function's own result, so each check can report
    // and leave in one statement. A null error pointer drops the message.
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    if (!json) return fail("not JSON: " + why);
    if (!json->is_object()) return fail("not a film: the file is not an object");
    RewardedFilm film;
    film.title = json->value("title", "");
    const auto seconds = json->find("seconds");
    if (seconds == json->end() || !seconds->is_number()) return fail("no \"seconds\"");
    film.seconds = seconds->get<double>();
    // Zero is refused and exactly 120 is accepted. Written as a negated range, the test would
    // refuse a NaN as well.
    if (!(film.seconds > 0.0 && film.seconds <= kMaxFilmSeconds))
        return fail("\"seconds\" is not between 0 and 120");
    const auto frames = json->find("frames");
    if (frames == json->end() || !frames->is_array() || frames->empty())
        return fail("no \"frames\"");
    // One bad entry rejects the whole film. Whether the pictures exist is not checked here.
    for (const auto& f : *frames) {
        if (!f.is_string() || f.get<std::string>().empty()) return fail("a frame is not a path");
        film.frames.push_back(f.get<std::string>());
    }
    return film;
}

RewardedVideoService::RewardedVideoService(Settings settings) : settings_(std::move(settings)) {
    if (!kThreadsAvailable) settings_.withoutThread = true;
    if (settings_.withoutThread) return;
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
        spdlog::warn("{}: no thread to answer on ({}); answers come with the frames",
                     settings_.name, e.what());
        settings_.withoutThread = true;
    }
}

RewardedVideoService::~RewardedVideoService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RewardedVideoService::post(std::function<void(std::unique_lock<std::mutex>&)> task) {
    if (!thread_.joinable()) {
        postAt(Clock::now(), std::move(task));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_all();
}

void RewardedVideoService::postAt(Clock::time_point due,
                                  std::function<void(std::unique_lock<std::mutex>&)> task) {
    std::lock_guard lock(mutex_);
    timed_.emplace(due, std::move(task));
}

void RewardedVideoService::Poll() {
    if (thread_.joinable()) return;
    std::unique_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    // Only what was due when the poll began: an answer that asks again waits for the next.
    std::size_t left = timed_.size();
    while (left-- > 0 && !timed_.empty() && timed_.begin()->first <= now) {
        auto task = std::move(timed_.begin()->second);
        timed_.erase(timed_.begin());
        task(lock);
    }
    if (showing_ && (closeRequested_ || now >= showEnds_)) finishShow(lock);
}

// Each task starts with the lock held and must return with it held, because the next wait and the
// queue access rely on it.
void RewardedVideoService::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // Tested before the queue is looked at, so tasks still waiting at shutdown are dropped
        // without an answer.
        if (stopping_) return;
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        task(lock);
    }
}

// Answers run with the lock released, so they may call back into the service.
void RewardedVideoService::Initialize(InitDone done) {
    post([this, done = std::move(done)](std::unique_lock<std::mutex>& lock) {
        const bool ok = settings_.enabled;
        lock.unlock();
        if (done) done(ok, ok ? settings_.name + " ready" : settings_.name + " is switched off");
        lock.lock();
    });
}

void RewardedVideoService::Load(LoadDone done) {
    auto task = [this, done = std::move(done)](std::unique_lock<std::mutex>& lock) {
        load(lock, done);
    };
    // Without a thread the network's time passes between polls.
    if (!thread_.joinable())
        postAt(Clock::now() + settings_.loadTime, std::move(task));
    else
        post(std::move(task));
}

void RewardedVideoService::load(std::unique_lock<std::mutex>& lock, const LoadDone& done) {
    // The time a network would take; an end of the service cuts it short. Without a thread
    // the answer comes at once.
    if (thread_.joinable() &&
        wake_.wait_for(lock, settings_.loadTime, [this] { return stopping_; }))
        return;
    std::string error;
    Handle handle = 0;
    if (!settings_.enabled) {
        error = "the service is switched off";
    } else if (settings_.failLoad) {
        error = "no film to show (the service is set to fail its loads)";
    } else if (settings_.films.empty()) {
        error = "the service has no films";
    } else {
        const std::string path = settings_.films[nextFilm_++ % settings_.films.size()];
        lock.unlock();
        const FileReadResult read = readFile(path);
        std::optional<RewardedFilm> film;
        if (!read.ok()) {
            error = path + ": " + (read.error.empty() ? "cannot be read" : read.error);
        } else if (read.bytes.size() > kMaxFilmFileBytes) {
            error = path + ": larger than a film file";
        } else if (film = ReadRewardedFilm(read.bytes, &error); !film) {
            error = path + ": " + error;
        }
        lock.lock();
        if (film) {
            if (settings_.seconds) film->seconds = *settings_.seconds;
            handle = nextHandle_++;
            loaded_.emplace(handle, std::move(*film));
        }
    }
    if (stopping_) return;
    lock.unlock();
    if (done) done(handle, error);
    lock.lock();
}

// A snapshot: an earlier queued show may use the film up first, so show checks again when its turn
// comes.
bool RewardedVideoService::CanShow(Handle handle) const {
    std::lock_guard lock(mutex_);
    return settings_.enabled && !showing_ && loaded_.count(handle) != 0;
}

std::optional<RewardedFilm> RewardedVideoService::FilmOf(Handle handle) const {
    std::lock_guard lock(mutex_);
    const auto it = loaded_.find(handle);
    if (it == loaded_.end()) return std::nullopt;
    // Returns a copy, as the worker may erase the entry. The entry is gone before opened is
    // called, so ask for the film before showing it.
    return it->second;
}

void RewardedVideoService::Show(Handle handle, ShowListener listener) {
    {
        std::lock_guard lock(mutex_);
        // Counted before the task is queued, so a Close right after Show already finds something
        // to cut.
        ++pendingShows_;
    }
    post([this, handle, listener = std::move(listener)](std::unique_lock<std::mutex>& lock) {
        show(lock, handle, listener);
    });
}

void RewardedVideoService::show(std::unique_lock<std::mutex>& lock, Handle handle,
                                const ShowListener& listener) {
    --pendingShows_;
    auto it = loaded_.find(handle);
    std::string failure;
    if (!settings_.enabled) {
        failure = "the service is switched off";
    } else if (it == loaded_.end()) {
        failure = "no such film loaded";
    } else if (settings_.failShow) {
        failure = "the film did not open (the service is set to fail its shows)";
    }
    if (!failure.empty()) {
        if (it != loaded_.end()) loaded_.erase(it);
        if (pendingShows_ == 0) closeRequested_ = false;
        lock.unlock();
        if (listener.failedToOpen) listener.failedToOpen(failure);
        lock.lock();
        return;
    }
    const double seconds = it->second.seconds;
    // A film is shown once.
    loaded_.erase(it);
    showing_ = true;
    lock.unlock();
    if (listener.opened) listener.opened();
    lock.lock();
    if (!thread_.joinable()) {
        // Poll() ends it.
        showEnds_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(seconds));
        shown_ = listener;
        return;
    }
    const bool cut = wake_.wait_for(lock, std::chrono::duration<double>(seconds),
                                    [this] { return stopping_ || closeRequested_; });
    showing_ = false;
    closeRequested_ = false;
    if (stopping_) return;
    lock.unlock();
    if (!cut && listener.earned) listener.earned();
    if (listener.closed) listener.closed();
    lock.lock();
}

void RewardedVideoService::finishShow(std::unique_lock<std::mutex>& lock) {
    const bool cut = closeRequested_;
    showing_ = false;
    closeRequested_ = false;
    const ShowListener listener = std::move(shown_);
    shown_ = {};
    lock.unlock();
    if (!cut && listener.earned) listener.earned();
    if (listener.closed) listener.closed();
    lock.lock();
}

void RewardedVideoService::Close() {
    {
        std::lock_guard lock(mutex_);
        // A close before the film opened still cuts it: it opens, closes at once and earns nothing.
        if (!showing_ && pendingShows_ == 0) return;
        // Reached while a film is open or waiting. A request recorded with neither would stay set
        // and cut the next film.
        closeRequested_ = true;
    }
    wake_.notify_all();
}

void RewardedVideoService::Destroy(Handle handle) {
    std::lock_guard lock(mutex_);
    // An unknown handle is ignored. A film already on show plays on, since its entry left the map
    // when it opened.
    loaded_.erase(handle);
}

// Already true when opened is called, and false again before earned and closed.
bool RewardedVideoService::Showing() const {
    std::lock_guard lock(mutex_);
    return showing_;
}

}  // namespace engine
