#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// One of our own short films, shown as a rewarded video: the pictures it shows in turn and
// how long it lasts. Read from a small JSON file (named .film, so that nothing takes it for a
// scene or an asset): {"title", "seconds", "frames": [paths]}.
struct RewardedFilm {
    std::string title;
    double seconds = 0.0;
    std::vector<std::string> frames;
};

// Reads a film file's text; nullopt and why when it is not a usable film.
std::optional<RewardedFilm> ReadRewardedFilm(const std::string& text, std::string* error);

// A rewarded-video service on the desktop, where no advertising network exists: it loads
// one of the films it is given and "shows" it for the film's length, as an advertising
// service would. Every answer comes back on the service's own thread, so callers store
// what they need and act on it in their frame. Where no thread can be had (a page that is not
// cross-origin isolated) the answers come from Poll() instead, called every frame, after the
// same delays. Settings make it refuse, or fail to load or to show, so that every path of a
// caller can be played.
class RewardedVideoService {
  public:
    using Handle = std::uint64_t;  // 0: none

    struct Settings {
        std::string name;                // identifies the service in logs
        std::vector<std::string> films;  // film files, tried in turn
        bool enabled = true;
        bool failLoad = false;
        bool failShow = false;
        std::chrono::milliseconds loadTime{300};
        // Replaces every film's length (tests).
        std::optional<double> seconds;
        // Answers from Poll() on the caller's thread, as where threads cannot be started.
        bool withoutThread = false;
    };
    struct ShowListener {
        std::function<void()> opened;
        std::function<void()> earned;  // the film was watched to its end
        std::function<void()> closed;  // after earned, or when closed early
        std::function<void(const std::string&)> failedToOpen;
    };
    using InitDone = std::function<void(bool ok, const std::string& message)>;
    using LoadDone = std::function<void(Handle handle, const std::string& error)>;

    explicit RewardedVideoService(Settings settings);
    // Stops at once: a film being shown ends without further answers.
    ~RewardedVideoService();
    RewardedVideoService(const RewardedVideoService&) = delete;
    RewardedVideoService& operator=(const RewardedVideoService&) = delete;

    void Initialize(InitDone done);
    void Load(LoadDone done);
    bool CanShow(Handle handle) const;
    std::optional<RewardedFilm> FilmOf(Handle handle) const;
    void Show(Handle handle, ShowListener listener);
    // The viewer closes the film: early, without the reward.
    void Close();
    void Destroy(Handle handle);
    bool Showing() const;
    const Settings& settings() const { return settings_; }
    // Without a thread: gives the answers that are due by now. With one it does nothing.
    void Poll();

  private:
    using Clock = std::chrono::steady_clock;
    void run();
    void postAt(Clock::time_point due, std::function<void(std::unique_lock<std::mutex>&)> task);
    void finishShow(std::unique_lock<std::mutex>& lock);
    void post(std::function<void(std::unique_lock<std::mutex>&)> task);
    void load(std::unique_lock<std::mutex>& lock, const LoadDone& done);
    void show(std::unique_lock<std::mutex>& lock, Handle handle, const ShowListener& listener);

    Settings settings_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool closeRequested_ = false;
    bool showing_ = false;
    // Shows asked for but not yet opened on the worker: a close may arrive before they open.
    int pendingShows_ = 0;
    Handle nextHandle_ = 1;
    std::size_t nextFilm_ = 0;
    std::map<Handle, RewardedFilm> loaded_;  // shown handles are gone
    std::deque<std::function<void(std::unique_lock<std::mutex>&)>> tasks_;
    // Without a thread: what Poll() runs once its time comes, and the film being shown.
    std::multimap<Clock::time_point, std::function<void(std::unique_lock<std::mutex>&)>> timed_;
    Clock::time_point showEnds_{};
    ShowListener shown_;
    std::thread thread_;
};

}  // namespace engine
