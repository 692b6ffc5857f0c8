// A fault inside a frame never stops the game: the world catches it where it happens, logs it
// once and runs the rest of the frame and every later one.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <new>
#include <sstream>
#include <stdexcept>

#include "support.hpp"

using namespace engine;
using enginetest::Log;
using enginetest::Probe;

namespace {

// Sends the default logger to a string while alive.
class LogToString {
  public:
    // Remembers the current default logger before replacing it, so the destructor can put it back.
    LogToString() : previous_(spdlog::default_logger()) {
        // The sink only refers to `stream_`, so the logger must not stay the default once this
        // object is gone.
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(stream_);
        // Leaves just the message, without time or level, for tests to search.
        sink->set_pattern("%v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("frame-faults", sink));
    }
    ~LogToString() { spdlog::set_default_logger(previous_); }
    std::string text() const { return stream_.str(); }
    int count(const std::string& part) const {
        const std::string all = text();
        int n = 0;
        // Each search starts one character past the last match.
        for (auto at = all.find(part); at != std::string::npos; at = all.find(part, at + 1)) ++n;
        return n;
    }

  private:
    std::shared_ptr<spdlog::logger> previous_;
    std::ostringstream stream_;
};

enum class Where { Start, Update, LateUpdate, Tap, Scheduled };

// Throws in the one step chosen by `where_` and does nothing in the others, so a fault can be
// traced to that step.
class Thrower : public ComponentT<Thrower> {
  public:
    explicit Thrower(Where where) : where_(where) {}
    void Start() override {
        if (where_ == Where::Start) throw std::bad_alloc();
        // A repeating call must stay scheduled after it throws: its case expects a fault in each
        // of three frames.
        if (where_ == Where::Scheduled) InvokeRepeating(&Thrower::Fire, 0.0f, 0.1f);
    }
    void Update() override {
        if (where_ == Where::Update) throw std::runtime_error("broken update");
    }
    void LateUpdate() override {
        if (where_ == Where::LateUpdate) throw 42;  // not even a std::exception
    }
    void OnTap() override {
        if (where_ == Where::Tap) throw std::runtime_error("broken tap");
    }
    void Fire() { throw std::runtime_error("broken call"); }

  private:
    Where where_;
};

struct FaultCase {
    const char* name;
    Where where;
    const char* logged;  // what the one log line says
    // Start is not tried again after failing, so it counts 1. The steps that run every frame count
    // 3.
    std::size_t faultsIn3Frames;
};

class FrameFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FrameFaults, TheGameGoesOnAndTheFaultIsLoggedOnce) {
    const FaultCase& c = GetParam();
    LogToString log;
    Log calls;
    auto w = enginetest::makeWorld();
    GameObject& broken = w->createObject("Broken");
    broken.addComponent<Thrower>(c.where);
    if (c.where == Where::Tap) {
        // A tap needs something to hit and a camera to see it through; the other cases do without
        // both.
        broken.addComponent<BoxCollider2D>().size = {100.0f, 100.0f};
        GameObject& cam = w->createObject("Camera");
        cam.addComponent<Camera>().orthographicSize = 5.0f;
    }
    // After the broken component, so its steps would be skipped if the frame stopped.
    w->createObject("After").addComponent<Probe>(calls, "after");

    for (int frame = 0; frame < 3; ++frame) {
        // Over three frames the pointer goes down, up and down again, which completes a single tap
        // and so gives one fault.
        if (c.where == Where::Tap) w->input().injectPointer(frame % 2 == 0, {640.0f, 360.0f});
        w->step();
    }
    EXPECT_EQ(w->time().frameCount(), 3);
    EXPECT_EQ(std::count(calls.lines.begin(), calls.lines.end(), "after:Update"), 3)
        << "every later component ran in every frame";
    EXPECT_EQ(std::count(calls.lines.begin(), calls.lines.end(), "after:LateUpdate"), 3);
    // Every fault is counted, though the log below mentions it once: a broken Update gives 3 here
    // and one line there.
    EXPECT_EQ(w->faultCount(), c.faultsIn3Frames);
    EXPECT_EQ(log.count(c.logged), 1) << log.text();
    EXPECT_EQ(log.count("inside a frame"), 0) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    AnyStep, FrameFaults,
    ::testing::Values(
        FaultCase{"Start", Where::Start, "Start of 'Broken' failed: std::bad_alloc", 1},
        FaultCase{"Update", Where::Update, "Update of 'Broken' failed: broken update", 3},
        FaultCase{"LateUpdate", Where::LateUpdate,
                  "LateUpdate of 'Broken' failed: an unknown exception", 3},
        FaultCase{"Tap", Where::Tap, "OnTap of 'Broken' failed: broken tap", 1},
        FaultCase{"ScheduledCall", Where::Scheduled,
                  "a scheduled call of 'Broken' failed: broken call", 3}));

TEST(FrameFaults, AFailingRendererDoesNotStopTheNextFrame) {
    LogToString log;
    World w;
    int drawn = 0;
    // Throws on each call, so the second step meets the same failure again.
    w.setRenderer([&drawn](World&) {
        ++drawn;
        throw std::runtime_error("no screen");
    });
    w.step();
    w.step();
    // The renderer stays in place after throwing and is called again in the next step.
    EXPECT_EQ(drawn, 2);
    // The mark for being inside a frame must be cleared even when drawing ends in an exception.
    EXPECT_FALSE(w.inFrame());
    EXPECT_EQ(log.count("drawing failed: no screen"), 1) << log.text();
}

}  // namespace
