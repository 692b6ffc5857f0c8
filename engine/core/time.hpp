#pragma once

#include <chrono>
#include <memory>

namespace engine {

// Source of frame durations. The world asks it once per frame.
class Clock {
  public:
    virtual ~Clock() = default;
    // Real seconds elapsed since the previous call (the first call: since creation).
    virtual double nextFrameDelta() = 0;
};

// Deterministic: every frame lasts the same. What headless runs and tests use.
class FixedStepClock final : public Clock {
  public:
    explicit FixedStepClock(double step = 1.0 / 60.0) : step_(step) {}
    double nextFrameDelta() override { return step_; }
    void setStep(double step) { step_ = step; }
    double step() const { return step_; }

  private:
    double step_;
};

// Wall-clock frame durations, for windowed runs.
class SteadyClock final : public Clock {
  public:
    SteadyClock() : last_(std::chrono::steady_clock::now()) {}
    double nextFrameDelta() override {
        const auto now = std::chrono::steady_clock::now();
        const double d = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return d;
    }

  private:
    std::chrono::steady_clock::time_point last_;
};

// Frame timing, reached as world.time(). Game time is real time times the time scale.
class Time {
  public:
    // Game seconds of this frame (real × timeScale, after the stall clamp).
    float deltaTime() const { return deltaTime_; }
    // Real seconds of this frame, ignoring the time scale (after the stall clamp).
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Game seconds since the world started, at the start of this frame.
    double time() const { return time_; }
    // Real seconds since the world started, summed from clamped frame durations.
    double unscaledTime() const { return unscaledTime_; }
    // Real seconds since the world started, unclamped.
    double realtimeSinceStartup() const { return realtime_; }
    // The fixed step of the physics queries and of anything that wants a constant step.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0.0f ? s : fixedDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // Negative values are taken as 0 (time stopped).
    void setTimeScale(float s) { timeScale_ = s > 0.0f ? s : 0.0f; }
    // Frames begun so far: 1 during the first frame, 0 before it.
    int frameCount() const { return frameCount_; }
    // -1: as fast as the backend likes. The windowed backend paces frames by it.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // A frame longer than this (a stall, a breakpoint) counts as this long.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s > 0.0f ? s : maximumDeltaTime_; }

    // Called by the world at the start of each frame.
    void advance(double realDelta) {
        if (realDelta < 0.0) realDelta = 0.0;
        realtime_ += realDelta;
        const double clamped = realDelta > maximumDeltaTime_ ? maximumDeltaTime_ : realDelta;
        unscaledDeltaTime_ = static_cast<float>(clamped);
        deltaTime_ = static_cast<float>(clamped * timeScale_);
        unscaledTime_ += clamped;
        time_ += clamped * timeScale_;
        ++frameCount_;
    }

  private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    int frameCount_ = 0;
    int targetFrameRate_ = -1;
    float maximumDeltaTime_ = 1.0f / 3.0f;
};

}  // namespace engine
