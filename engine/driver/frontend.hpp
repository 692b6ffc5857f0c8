#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/time.hpp"

namespace engine {

class World;
struct AppOptions;

// What shows a running world and feeds it input: a window, or nothing at all. The driver
// calls attach after making a world (launch, restart) and detach before tearing it down.
class Frontend {
  public:
    virtual ~Frontend() = default;

    // The clock of each new world: real time in a window, a fixed step headless.
    virtual std::unique_ptr<Clock> makeClock() = 0;
    virtual void attach(World& world) = 0;
    virtual void detach(World& world) = 0;
    // Before each frame: events become input, focus changes become pause steps.
    virtual void beforeFrame(World& world) = 0;
    // After each frame: show it and wait for the next frame's time.
    virtual void afterFrame(World& world) = 0;
    // Draws the world as it stands and writes it to a PNG file; an empty string on success.
    virtual std::string screenshot(World& world, const std::filesystem::path& file) = 0;
    // The window was closed or the system asked the app to quit.
    virtual bool quitRequested() const = 0;
    virtual bool windowed() const = 0;
};

// No window and no audio device: the clock advances a fixed step per frame. Screenshots are
// drawn by whatever offscreen drawer the app hands in (none: screenshots fail politely).
class HeadlessFrontend final : public Frontend {
  public:
    using ScreenshotFn = std::function<std::string(World&, const std::filesystem::path&)>;

    explicit HeadlessFrontend(double dt, ScreenshotFn screenshot = {})
        : dt_(dt), screenshot_(std::move(screenshot)) {}

    std::unique_ptr<Clock> makeClock() override { return std::make_unique<FixedStepClock>(dt_); }
    void attach(World& world) override;
    void detach(World& world) override;
    void beforeFrame(World&) override {}
    void afterFrame(World&) override {}
    std::string screenshot(World& world, const std::filesystem::path& file) override {
        if (!screenshot_) return "screenshots need a renderer, and none was built in";
        return screenshot_(world, file);
    }
    bool quitRequested() const override { return false; }
    bool windowed() const override { return false; }

  private:
    double dt_;
    ScreenshotFn screenshot_;
};

}  // namespace engine
