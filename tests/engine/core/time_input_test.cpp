// Frame timing, input edges and touch phases, and the seeded generator.
#include <gtest/gtest.h>

#include <set>

#include "support.hpp"

using namespace engine;

namespace {

TEST(Time, GameTimeIsRealTimeScaled) {
    auto w = enginetest::makeWorld(0.1);
    // A reference to the world's live clock and not a snapshot, so each check below sees the
    // values of the latest step.
    const Time& t = w->time();
    EXPECT_EQ(t.frameCount(), 0);
    EXPECT_FLOAT_EQ(t.fixedDeltaTime(), 0.02f);
    EXPECT_EQ(t.targetFrameRate(), -1);

    w->step();
    w->step();
    w->time().setTimeScale(0.5f);
    w->step();
    EXPECT_EQ(t.frameCount(), 3);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.1f);
    // Two frames at full speed give 0.2 s and the third, at half speed, adds 0.05 s. Changing the
    // scale does not touch time that has already passed.
    EXPECT_NEAR(t.time(), 0.25, 1e-9);
    EXPECT_NEAR(t.unscaledTime(), 0.3, 1e-9);

    w->time().setTimeScale(-1);  // taken as stopped
    w->step();
    EXPECT_EQ(t.deltaTime(), 0.0f);
    EXPECT_NEAR(t.time(), 0.25, 1e-9);
}

// A single frame of two real seconds: the frame's length is cut to maximumDeltaTime, while the
// real clock shows the full 2 s.
TEST(Time, AStallCountsAsTheLongestFrame) {
    World w(std::make_unique<FixedStepClock>(2.0));
    w.step();
    EXPECT_FLOAT_EQ(w.time().unscaledDeltaTime(), w.time().maximumDeltaTime());
    EXPECT_NEAR(w.time().realtimeSinceStartup(), 2.0, 1e-9) << "the real clock is not clamped";
}

// Holds the three answers for one frame, so that one comparison covers them and a failure prints
// them together.
struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Edges& e) {
    return os << "{down " << e.down << ", held " << e.held << ", up " << e.up << "}";
}

TEST(Input, PointerAndKeyEdgesPerFrame) {
    // Each row: what is injected before the frame, then the edges expected in it.
    struct Row {
        std::vector<bool> events;  // press (true) / release (false), in arrival order
        Edges expected;
    };
    // The rows play in order in one world, each starting from the state the row before it left, so
    // they cannot be reordered. The last row starts with the button held: releasing and pressing
    // again sets both edges and ends held, whereas the tap two rows earlier ends with held false.
    const std::vector<Row> rows = {
        {{true}, {true, true, false}},         // pressed
        {{}, {false, true, false}},            // held
        {{true}, {false, true, false}},        // a repeated press is no new edge
        {{false}, {false, false, true}},       // released
        {{}, {false, false, false}},           // idle
        {{true, false}, {true, false, true}},  // a tap inside one frame keeps both edges
        {{true}, {true, true, false}},
        {{false, true}, {true, true, true}},  // release then press again
    };
    World w;
    Input& in = w.input();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (bool press : rows[i].events) {
            // The x position encodes the row, so after the last row, index 7, the pointer must be
            // at x = 70.
            in.injectPointer(press, {10.0f * static_cast<float>(i), 5});
            in.injectKey(Key::Space, press);
        }
        w.step();
        EXPECT_EQ((Edges{in.pointerDown(), in.pointerHeld(), in.pointerUp()}), rows[i].expected)
            << "row " << i;
        EXPECT_EQ((Edges{in.keyDown(Key::Space), in.keyHeld(Key::Space), in.keyUp(Key::Space)}),
                  rows[i].expected)
            << "row " << i;
        EXPECT_FALSE(in.keyHeld(Key::Escape));
    }
    // The last row sets both edges, as a tap inside one frame does. This query tells that the
    // release came first.
    EXPECT_TRUE(in.releaseBeforePress());
    EXPECT_EQ(in.pointerPosition(), (Vec2{70, 5}));
}

TEST(Input, TouchPhases) {
    World w;
    Input& in = w.input();
    // Reduces the touches to pairs of finger and phase, in the order reported, so each frame is
    // checked as a whole.
    const auto phases = [&] {
        std::vector<std::pair<int, TouchPhase>> out;
        for (const Touch& t : in.touches()) out.emplace_back(t.fingerId, t.phase);
        return out;
    };
    using P = std::vector<std::pair<int, TouchPhase>>;

    in.injectTouch(1, true, {10, 10});
    w.step();
    EXPECT_EQ(phases(), (P{{1, TouchPhase::Began}}));

    // The same position again counts as Stationary, not Moved.
    in.injectTouch(1, true, {10, 10});
    in.injectTouch(2, true, {50, 50});
    w.step();
    EXPECT_EQ(phases(), (P{{1, TouchPhase::Stationary}, {2, TouchPhase::Began}}));

    // Only finger 1 gets an event here. Finger 2 is still down, so it must be reported all the
    // same, as Stationary.
    in.injectTouch(1, true, {13, 14});
    w.step();
    EXPECT_EQ(phases(), (P{{1, TouchPhase::Moved}, {2, TouchPhase::Stationary}}));
    EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{3, 4}));

    in.injectTouch(1, false, {13, 14});
    in.injectTouchCancel(2);
    w.step();
    EXPECT_EQ(phases(), (P{{1, TouchPhase::Ended}, {2, TouchPhase::Canceled}}));

    // A touch that begins and ends between two frames: Began, then Ended in the next frame.
    in.injectTouch(3, true, {1, 1});
    in.injectTouch(3, false, {1, 1});
    w.step();
    EXPECT_EQ(phases(), (P{{3, TouchPhase::Began}}));
    w.step();
    EXPECT_EQ(phases(), (P{{3, TouchPhase::Ended}}));
    // An ended touch is reported for one frame and then leaves the list.
    w.step();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Random, SeededRunsRepeatAndStayInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.nextU32(), b.nextU32());
    a.seed(7);
    b.seed(8);
    EXPECT_NE(a.nextU32(), b.nextU32());

    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper end of the integer form is excluded, so the values run from -3 to 6. That
        // makes the ten distinct values expected below.
        const int v = r.range(-3, 7);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        const float f = r.range(2.0f, -1.0f);  // either order
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_EQ(seen.size(), 10u) << "every value of the range comes up";
    EXPECT_EQ(r.range(5, 5), 5);
    // With integers, an empty or reversed range gives the first argument. The float form above
    // accepts its ends in either order.
    EXPECT_EQ(r.range(5, 2), 5);

    World w;
    // Compares addresses: the world hands out the engine's shared generator, so seeding one seeds
    // the other.
    EXPECT_EQ(&w.random(), &engine::random());
}

}  // namespace
