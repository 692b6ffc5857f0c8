#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

// What the device offers the game beyond drawing and input: keeping the screen on,
// screenshots, quitting, vibration, reachability, the version. A frontend (window or
// headless) fills in what it can when it attaches to a world; what is left unset answers
// with a harmless default, so game code calls these without checking who runs it.
class App {
  public:
    // Keep the screen from dimming or sleeping while the game runs.
    std::function<void(bool on)> keepAwake;
    // Writes the next drawn frame to a PNG file; false when no renderer can do it.
    std::function<bool(const std::string& file)> screenshot;
    std::function<void()> quit;
    std::function<void()> vibrate;
    // Whether the device has a network connection.
    std::function<bool()> reachable;
    // Puts on the disk what the game has asked to write, and waits for it; set by the game.
    std::function<void()> finishWrites;

    void KeepAwake(bool on) const {
        if (keepAwake) keepAwake(on);
        keepingAwake_ = on;
    }
    bool keepingAwake() const { return keepingAwake_; }
    bool Screenshot(const std::string& file) const { return screenshot && screenshot(file); }
    void Quit() const {
        quitRequested_ = true;
        if (quit) quit();
    }
    bool quitRequested() const { return quitRequested_; }
    // Builds the game again, from fresh assets, in `scene` (empty: the first scene) after this
    // frame: what everything was read with has changed, such as the language.
    void Restart(std::string scene = {}) const {
        restartRequested_ = true;
        restartScene_ = std::move(scene);
    }
    bool restartRequested() const { return restartRequested_; }
    const std::string& restartScene() const { return restartScene_; }
    void Vibrate() const {
        if (vibrate) vibrate();
    }
    bool IsReachable() const { return reachable ? reachable() : true; }
    void FinishWrites() const {
        if (finishWrites) finishWrites();
    }

    // Why the player's progress is not saved right now; empty while saving works. A run that
    // ends with it set ends with a failing status.
    void SetUnsavedProgress(std::string why) { unsavedProgress_ = std::move(why); }
    const std::string& unsavedProgress() const { return unsavedProgress_; }

    std::string version = OLDHOUSE_VERSION;
    std::string platformName = "desktop";

  private:
    mutable bool keepingAwake_ = false;
    mutable bool quitRequested_ = false;
    mutable bool restartRequested_ = false;
    mutable std::string restartScene_;
    std::string unsavedProgress_;
};

}  // namespace engine
