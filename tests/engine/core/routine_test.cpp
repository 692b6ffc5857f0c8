// Routines (every wait, the stop rules, nesting) and scheduled calls.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support.hpp"

using namespace engine;

namespace {

// Counts the routine frames freed: its destructor runs when the frame is destroyed.
struct Guard {
    // The counter must outlive the coroutine frame that holds the guard, because the destructor
    // still writes to it.
    int* freed;
    ~Guard() { ++*freed; }
};

// Carries the routines under test together with the counters they write. The routines are member
// coroutines that work through this component, so a test drives them by stepping the world and
// then reads marks, ticks and freed.
class Runner : public ComponentT<Runner> {
  public:
    std::vector<int> marks;  // frame numbers at which a routine went past its wait
    int ticks = 0;
    int freed = 0;
    bool flag = false;

    int frame() const { return world().time().frameCount(); }
    void mark() { marks.push_back(frame()); }

    Routine AfterNextFrame() {
        co_await NextFrame{};
        mark();
    }
    Routine AfterSeconds(float s) {
        co_await WaitSeconds{s};
        mark();
    }
    Routine AfterRealSeconds(float s) {
        co_await WaitRealSeconds{s};
        mark();
    }
    Routine AfterUntil() {
        // Captures this and not a copy of flag, so the condition sees the value a test sets after
        // the wait has begun.
        co_await WaitUntil{[this] { return flag; }};
        mark();
    }
    Routine AfterWhile() {
        // The mirrored condition of AfterUntil: both go on once flag is true, so both table rows
        // expect the same frame.
        co_await WaitWhile{[this] { return !flag; }};
        mark();
    }
    // Suspends n times, which makes it a child of known length. With n = 0 the loop body is never
    // entered and the coroutine finishes without suspending.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) co_await NextFrame{};
    }
    Routine AfterStartedChild() {
        // The child becomes a routine of its own and the wait is on its handle. AfterNestedChild
        // awaits the coroutine directly instead, and both must resume in frame 2.
        co_await StartRoutine(Frames(2));
        mark();
    }
    Routine AfterNestedChild() {
        co_await Frames(2);
        mark();
    }
    Routine AfterFinishedChild() {
        co_await Frames(0);  // ends at once: no suspension
        mark();
    }
    Routine Loop() {
        // A local of the coroutine, so it lives in the frame. The loop never ends by itself, so
        // freed can rise only when the frame is destroyed from outside.
        Guard g{&freed};
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
    // The two ticks show how far the body got: 0 if it was refused, 1 up to the wait, 2 once it
    // has finished.
    Routine Immediate() {
        ++ticks;
        co_await NextFrame{};
        ++ticks;
    }
    Routine DeactivatesItself() {
        Guard g{&freed};
        // The owner goes inactive while this body is still running, so the frame cannot be freed
        // before the co_await below suspends it. The tick after that wait must not be reached.
        gameObject().setActive(false);
        co_await NextFrame{};
        ++ticks;
    }
    // Throws after a wait, so the exception comes up during a world step and not inside
    // StartRoutine.
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("broken routine");
    }
};

struct WaitCase {
    const char* name;
    std::function<Routine(Runner&)> make;
    float timeScale;
    int flagBeforeFrame;  // the flag is set just before this frame's step (0: never)
    std::vector<int> expected;
};

// Compares the whole list of marks, so a wait that resumes early, late or twice fails. A wait of
// 0.25 s passes 0.1 and 0.2 and ends at 0.3, in frame 3. At half speed each frame adds 0.05 s, so
// it ends in frame 5. With time stopped, game seconds never pass and the list stays empty, while
// real seconds still end in frame 3.
TEST(Routines, EachWaitResumesInTheRightFrame) {
    // Frames last 0.1 s; frame n starts at t = n / 10.
    const std::vector<WaitCase> cases = {
        {"next frame", [](Runner& r) { return r.AfterNextFrame(); }, 1, 0, {1}},
        {"game seconds", [](Runner& r) { return r.AfterSeconds(0.25f); }, 1, 0, {3}},
        {"game seconds, half speed", [](Runner& r) { return r.AfterSeconds(0.25f); }, 0.5f, 0, {5}},
        {"game seconds, time stopped", [](Runner& r) { return r.AfterSeconds(0.25f); }, 0, 0, {}},
        {"zero seconds is the next frame", [](Runner& r) { return r.AfterSeconds(0); }, 1, 0, {1}},
        {"real seconds, time stopped",
         [](Runner& r) { return r.AfterRealSeconds(0.25f); },
         0,
         0,
         {3}},
        {"until", [](Runner& r) { return r.AfterUntil(); }, 1, 4, {4}},
        {"while", [](Runner& r) { return r.AfterWhile(); }, 1, 4, {4}},
        {"started child, same frame it ends",
         [](Runner& r) { return r.AfterStartedChild(); },
         1,
         0,
         {2}},
        {"nested child", [](Runner& r) { return r.AfterNestedChild(); }, 1, 0, {2}},
        {"finished child does not suspend",
         [](Runner& r) { return r.AfterFinishedChild(); },
         1,
         0,
         {0}},
    };
    for (const auto& c : cases) {
        auto w = enginetest::makeWorld(0.1);
        Runner& r = w->createObject("R").addComponent<Runner>();
        w->time().setTimeScale(c.timeScale);
        r.StartRoutine(c.make(r));
        // Eight frames go well past the latest expected resume, frame 5, so a second mark would
        // show up too.
        for (int f = 1; f <= 8; ++f) {
            // The first step makes the frame number 1, so counting starts there and a
            // flagBeforeFrame of 0 matches no frame.
            if (f == c.flagBeforeFrame) r.flag = true;
            w->step();
        }
        EXPECT_EQ(r.marks, c.expected) << c.name;
    }
}

TEST(Routines, FirstSegmentRunsInsideStart) {
    auto w = enginetest::makeWorld();
    Runner& r = w->createObject("R").addComponent<Runner>();
    // StartRoutine runs the body up to its first co_await before it returns, so the first tick is
    // there without any step.
    const RoutineHandle h = r.StartRoutine(r.Immediate());
    EXPECT_EQ(r.ticks, 1);
    EXPECT_TRUE(h.running());
    w->step();
    EXPECT_EQ(r.ticks, 2);
    EXPECT_FALSE(h.running());
}

// One event that may end a running Loop. When stops is false, the routine must live through act
// and go on ticking.
struct StopCase {
    const char* name;
    std::function<void(World&, GameObject& parent, Runner&, const RoutineHandle&)> act;
    bool stops;
};

TEST(Routines, StopRules) {
    const std::vector<StopCase> cases = {
        {"explicit stop",
         [](World&, GameObject&, Runner& r, const RoutineHandle& h) { r.StopRoutine(h); }, true},
        {"stop all",
         [](World&, GameObject&, Runner& r, const RoutineHandle&) { r.StopAllRoutines(); }, true},
        {"parent deactivated (and back)",
         [](World&, GameObject& p, Runner&, const RoutineHandle&) {
             // Switching the parent off and on again before the checks shows that reactivation
             // does not bring a stopped routine back.
             p.setActive(false);
             p.setActive(true);
         },
         true},
        {"component destroyed",
         [](World&, GameObject&, Runner& r, const RoutineHandle&) { Destroy(r); }, true},
        {"parent destroyed",
         [](World&, GameObject& p, Runner&, const RoutineHandle&) { Destroy(p); }, true},
        {"scene unloaded",
         [](World& w, GameObject&, Runner&, const RoutineHandle&) {
             w.unloadScene(*w.activeScene());
         },
         true},
        {"component disabled",
         [](World&, GameObject&, Runner& r, const RoutineHandle&) { r.setEnabled(false); }, false},
    };
    for (const auto& c : cases) {
        auto w = enginetest::makeWorld();
        GameObject& parent = w->createObject("Parent");
        // The runner sits on a child object, so the rows that act on the parent also check that
        // the stop reaches down the hierarchy.
        Runner& r = w->createObject("R", &parent).addComponent<Runner>();
        const RoutineHandle h = r.StartRoutine(r.Loop());
        w->step();
        w->step();
        // The first segment of Loop does not tick, and each step then adds one. Reaching 2 proves
        // that the routine was running before act, so a later stop is due to act.
        ASSERT_EQ(r.ticks, 2) << c.name;
        c.act(*w, parent, r, h);
        EXPECT_EQ(h.running(), !c.stops) << c.name;
        EXPECT_EQ(r.freed, c.stops ? 1 : 0)
            << c.name << ": a stopped routine's frame is freed at once";
        const Handle<Runner> alive = &r;  // a destroyed runner is freed by the next step
        // Rows that destroyed the runner end here, since r would refer to freed memory after
        // another step. The other rows go on to check the ticks.
        if (!alive) continue;
        const int before = r.ticks;
        w->step();
        // Disabling the component leaves the routine running, so that row gains one tick. A
        // stopped routine gains none.
        EXPECT_EQ(r.ticks, c.stops ? before : before + 1) << c.name;
    }
}

TEST(Routines, OwnerDeactivatedFromInsideItsOwnRoutine) {
    auto w = enginetest::makeWorld();
    Runner& r = w->createObject("R").addComponent<Runner>();
    // The body switches its owner off before StartRoutine returns. It still runs on to its
    // co_await, and the frame is freed there, so the handle is already finished when it comes
    // back.
    const RoutineHandle h = r.StartRoutine(r.DeactivatesItself());
    EXPECT_FALSE(h.running());
    EXPECT_EQ(r.freed, 1) << "freed once it suspended";
    // Activating the owner again must not resume the routine: ticks would become 1 if the code
    // after the wait ran.
    r.gameObject().setActive(true);
    w->step();
    EXPECT_EQ(r.ticks, 0);
}

TEST(Routines, RefusedOnInactiveObjects) {
    auto w = enginetest::makeWorld();
    Runner& r = w->createObject("R").addComponent<Runner>();
    r.gameObject().setActive(false);
    // Calling Immediate() only creates the routine, and its body waits for StartRoutine to run it.
    // That is why a refusal leaves ticks at 0, even though the first tick stands before any wait.
    EXPECT_FALSE(r.StartRoutine(r.Immediate()).running());
    EXPECT_EQ(r.ticks, 0) << "the body never ran";
}

TEST(Routines, AnExceptionEndsOnlyThatRoutine) {
    auto w = enginetest::makeWorld();
    Runner& r = w->createObject("R").addComponent<Runner>();
    const RoutineHandle bad = r.StartRoutine(r.Throws());
    // Started after the routine that throws, and must still tick in both steps, including the one
    // in which the exception is raised.
    const RoutineHandle good = r.StartRoutine(r.Loop());
    w->step();
    w->step();
    EXPECT_FALSE(bad.running());
    EXPECT_TRUE(good.running());
    EXPECT_EQ(r.ticks, 2);
}

TEST(Routines, WaiterGoesOnWhenItsChildIsStopped) {
    auto w = enginetest::makeWorld();
    Runner& r = w->createObject("R").addComponent<Runner>();
    // Kept outside the coroutine, so the test can stop the child that the parent routine started.
    RoutineHandle child;
    // The captures live in the lambda object and not in the coroutine frame, so the lambda must
    // outlive the routine. Held in a named variable it does; a temporary called in place would
    // leave the references dangling after the first suspension.
    auto parent = [&]() -> Routine {
        child = r.StartRoutine(r.Loop());
        co_await child;
        r.mark();
    };
    r.StartRoutine(parent());
    w->step();
    // The child would loop for ever, so only this stop can release the waiter. It comes after
    // frame 1, and the waiter goes on in the next step, hence the mark 2.
    r.StopRoutine(child);
    w->step();
    EXPECT_EQ(r.marks, std::vector<int>{2});
}

// Receives the scheduled calls and records the frame number of each one, so a single list shows
// both when and how often a method was called.
class Caller : public ComponentT<Caller> {
  public:
    std::vector<int> pings, pongs;
    int* outside = nullptr;  // survives the component
    void Ping() {
        pings.push_back(world().time().frameCount());
        if (outside != nullptr) ++*outside;
    }
    void Pong() { pongs.push_back(world().time().frameCount()); }
};

// Six frames of 0.1 s reach t = 0.6 at full speed. The repeating row is first due at 0.1 and then
// every 0.2 s, at 0.3 and 0.5, which gives frames 1, 3 and 5; the next call at 0.7 is out of
// reach. A rate of 0 schedules nothing, not even the first call.
TEST(ScheduledCalls, FireAtTheirGameTime) {
    struct Case {
        const char* name;
        std::function<void(Caller&)> schedule;
        float timeScale;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"delay", [](Caller& c) { c.Invoke(&Caller::Ping, 0.25f); }, 1, {3}},
        {"no delay: first frame", [](Caller& c) { c.Invoke(&Caller::Ping, 0); }, 1, {1}},
        {"half speed", [](Caller& c) { c.Invoke(&Caller::Ping, 0.25f); }, 0.5f, {5}},
        {"repeating",
         [](Caller& c) { c.InvokeRepeating(&Caller::Ping, 0.1f, 0.2f); },
         1,
         {1, 3, 5}},
        {"rate must be positive",
         [](Caller& c) { c.InvokeRepeating(&Caller::Ping, 0.1f, 0); },
         1,
         {}},
    };
    for (const auto& c : cases) {
        auto w = enginetest::makeWorld(0.1);
        Caller& caller = w->createObject("C").addComponent<Caller>();
        w->time().setTimeScale(c.timeScale);
        c.schedule(caller);
        for (int f = 0; f < 6; ++f) w->step();
        EXPECT_EQ(caller.pings, c.expected) << c.name;
    }
}

TEST(ScheduledCalls, CancelledExplicitlyOrByDestructionNotByDeactivation) {
    auto w = enginetest::makeWorld(0.1);
    Caller& a = w->createObject("A").addComponent<Caller>();
    a.InvokeRepeating(&Caller::Ping, 0, 0.1f);
    a.InvokeRepeating(&Caller::Pong, 0, 0.1f);
    EXPECT_TRUE(a.IsInvoking(&Caller::Ping));
    w->step();
    a.CancelInvoke(&Caller::Ping);
    EXPECT_FALSE(a.IsInvoking(&Caller::Ping));
    EXPECT_TRUE(a.IsInvoking(&Caller::Pong)) << "only the named method is cancelled";
    a.gameObject().setActive(false);
    w->step();
    w->step();
    EXPECT_EQ(a.pings, std::vector<int>{1});
    EXPECT_EQ(a.pongs, (std::vector<int>{1, 2, 3})) << "an inactive object still gets its calls";
    a.CancelInvoke();
    EXPECT_FALSE(a.IsInvoking());

    int calls = 0;
    Caller& b = w->createObject("B").addComponent<Caller>();
    // The count is kept on the test's stack because b is freed during the step below, after which
    // its own pings could not be read.
    b.outside = &calls;
    b.Invoke(&Caller::Ping, 0);
    Destroy(b.gameObject());
    // Has to be asked before the step, while b can still be read. Destroying the object has
    // already cancelled the call.
    EXPECT_FALSE(b.IsInvoking());
    w->step();
    EXPECT_EQ(calls, 0);
}

// A call cancelled after this frame's calls ran (here in LateUpdate) outlives its object's end of
// frame; a later destruction must not look at the freed object.
class Destroyer : public ComponentT<Destroyer> {
  public:
    Caller* victim = nullptr;
    void LateUpdate() override {
        if (victim == nullptr) return;
        // Five seconds is far beyond the few frames of this test, so the call is still pending
        // when its object is destroyed.
        victim->Invoke(&Caller::Ping, 5.0f);
        Destroy(victim->gameObject());
        // Cleared so that LateUpdate in later frames does not touch the freed Caller.
        victim = nullptr;
    }
};

TEST(ScheduledCalls, ACallCancelledLateInAFrameIsForgottenWithItsObject) {
    auto w = enginetest::makeWorld();
    Caller& a = w->createObject("A").addComponent<Caller>();
    w->createObject("D").addComponent<Destroyer>().victim = &a;
    w->step();  // A is destroyed in LateUpdate and freed at the end of the frame
    GameObject& other = w->createObject("Other");
    Destroy(other);  // looks at every pending call
    w->step();
    EXPECT_EQ(w->findObject("Other"), nullptr);
}

}  // namespace
