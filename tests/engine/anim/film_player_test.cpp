/*
 * Checks how a film samples its tracks, fires its signals, ends under each wrap mode and gives way
 * to a timeline asset. The fixture builds a film object with a child actor, fills in the inline
 * tracks and then calls Awake itself. From there time moves in two ways: setTime() shows a moment
 * at once, while world steps advance a playing film by 0.125 s each, so eight steps cover its one
 * second. Signals and stops are counted through lambdas that write to the test's locals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/film_player.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
namespace {

// Only the time is set. The caller fills in the one value its track's property reads, and the rest
// keep their defaults.
TrackKey At(float t) {
    TrackKey k;
    k.time = t;
    return k;
}

// A method binding that runs a lambda, as the scene loader would bind one.
MethodBinding Call(Component& receiver, std::function<void()> fn) {
    MethodBinding b;
    // The binding keeps its own copy of `fn`, but whatever `fn` captured by reference must outlive
    // the last step that can fire it.
    b.bind(Handle<Trackable>(&receiver), [fn](Trackable&, const MethodArg&) { fn(); });
    return b;
}

class FilmPlayerTest : public ::testing::Test {
  protected:
    FilmPlayerTest() {
        film = &root.addComponent<FilmPlayer>();
        // Differs from every position on the track, so a test can tell whether the track has
        // written to the actor.
        actor.transform().setLocalPosition({5, 5, 5});
        renderer = &actor.addComponent<SpriteRenderer>();
        // The actor slides from (0, 0) to (2, 4) over a second, fades to clear, switches its
        // picture at 0.5 s and hides at 0.75 s.
        Track move{"Actor", TrackProperty::Position, {}};
        TrackKey a = At(0), b = At(1);
        b.value = {2, 4, 0};
        move.keys = {b, a};  // out of order on purpose: sorted at creation
        Track fade{"Actor", TrackProperty::Color, {}};
        TrackKey c0 = At(0), c1 = At(1);
        c1.color = Color::clear();
        fade.keys = {c0, c1};
        Track picture{"Actor", TrackProperty::Sprite, {}};
        TrackKey s0 = At(0), s1 = At(0.5f);
        s0.sprite = Handle<Sprite>(first.get());
        s1.sprite = Handle<Sprite>(second.get());
        picture.keys = {s0, s1};
        Track hide{"Actor", TrackProperty::Active, {}};
        TrackKey h0 = At(0), h1 = At(0.75f);
        h1.active = false;
        hide.keys = {h0, h1};
        // This path names no object here; the other tracks must work regardless.
        Track turn{"Missing/Object", TrackProperty::Rotation, {At(0)}};
        film->tracks = {move, fade, picture, hide, turn};
        film->Awake();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    // Declared first because the objects below are created in it. 0.125 has an exact binary form,
    // so step times add up without rounding and can be compared exactly.
    World world{std::make_unique<FixedStepClock>(0.125)};
    GameObject& root = world.createObject("Film");
    GameObject& actor = world.createObject("Actor", &root);
    FilmPlayer* film = nullptr;
    SpriteRenderer* renderer = nullptr;
    std::shared_ptr<Sprite> first = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> second = std::make_shared<Sprite>();
};

TEST_F(FilmPlayerTest, TracksInterpolateAndStep) {
    // No duration was set, so it comes from the latest key, at 1 s.
    EXPECT_FLOAT_EQ(film->filmDuration(), 1.0f);
    film->setTime(0.25);
    // A quarter of the way: 2 * 0.25 = 0.5 and 4 * 0.25 = 1. The z of 5 is overwritten by the
    // keys' 0.
    EXPECT_EQ(actor.transform().localPosition(), Vec3(0.5f, 1, 0));
    // Alpha runs from 1 to 0, leaving 0.75 after a quarter.
    EXPECT_FLOAT_EQ(renderer->color.a, 0.75f);
    EXPECT_EQ(renderer->sprite.get(), first.get());
    EXPECT_TRUE(actor.activeSelf());

    film->setTime(0.5);
    EXPECT_EQ(renderer->sprite.get(), second.get());  // a step, exactly at its key
    film->setTime(0.7);
    EXPECT_TRUE(actor.activeSelf());
    film->setTime(0.8);
    EXPECT_FALSE(actor.activeSelf());
    // Going back before the 0.75 s key shows the actor again: the state follows from the time
    // alone, not from what was shown before.
    film->setTime(0.1);
    EXPECT_TRUE(actor.activeSelf());

    film->setTime(9);  // clamped to the end
    EXPECT_DOUBLE_EQ(film->time(), 1.0);
    EXPECT_EQ(actor.transform().localPosition(), Vec3(2, 4, 0));
}

TEST_F(FilmPlayerTest, PlaysToTheEndFiresSignalsOnceAndStops) {
    std::vector<float> fired;
    int stopped = 0;
    for (float t : {0.0f, 0.3f, 1.0f}) {
        FilmSignal s;
        s.time = t;
        // `t` is captured by value since it changes with each pass; `fired` is shared by all three
        // signals.
        s.calls.push_back(Call(*film, [&fired, t] { fired.push_back(t); }));
        film->signals.push_back(s);
    }
    film->onStopped.addListener([&] { ++stopped; });

    film->Play();
    EXPECT_TRUE(film->isPlaying());
    EXPECT_TRUE(fired.empty());  // signals fire in the frame steps
    Steps(1);                    // 0 → 0.125
    // The first step includes its starting moment, or a signal at 0 would be missed.
    EXPECT_EQ(fired, (std::vector<float>{0.0f}));
    // 0.3 lies between 0.25 and 0.375, so the second of these steps fires it.
    Steps(2);  // → 0.375
    EXPECT_EQ(fired, (std::vector<float>{0.0f, 0.3f}));
    EXPECT_EQ(actor.transform().localPosition(), Vec3(0.75f, 1.5f, 0));
    Steps(5);  // → 1.0: the end
    // The step that reaches the end must still fire the signal placed exactly there before the
    // film stops.
    EXPECT_EQ(fired, (std::vector<float>{0.0f, 0.3f, 1.0f}));
    EXPECT_FALSE(film->isPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_DOUBLE_EQ(film->time(), 1.0);
    EXPECT_EQ(actor.transform().localPosition(), Vec3(2, 4, 0));  // the last frame stays
    Steps(3);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(stopped, 1);

    // Playing again after the end starts over.
    film->Play();
    EXPECT_DOUBLE_EQ(film->time(), 0.0);
    Steps(1);
    // The signal at 0 fires again on the new run.
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(FilmPlayerTest, LoopPauseHoldAndStop) {
    int atHalf = 0, stopped = 0;
    FilmSignal s;
    s.time = 0.5f;
    s.calls.push_back(Call(*film, [&] { ++atHalf; }));
    film->signals.push_back(s);
    film->onStopped.addListener([&] { ++stopped; });

    film->wrapMode = FilmWrapMode::Loop;
    film->Play();
    // 26 steps make 3.25 s, passing the half-second mark at 0.5, 1.5 and 2.5. Wrapping round does
    // not count as stopping.
    Steps(8 * 3 + 2);  // three laps and a quarter
    EXPECT_TRUE(film->isPlaying());
    EXPECT_EQ(atHalf, 3);
    EXPECT_NEAR(film->time(), 0.25, 1e-9);
    EXPECT_EQ(stopped, 0);

    film->Pause();
    Steps(4);
    EXPECT_NEAR(film->time(), 0.25, 1e-9);
    EXPECT_EQ(atHalf, 3);
    film->Play();  // resumes where it was
    // From 0.25 these two steps land exactly on 0.5.
    Steps(2);
    EXPECT_EQ(atHalf, 4);

    film->Stop();
    EXPECT_EQ(stopped, 1);
    EXPECT_DOUBLE_EQ(film->time(), 0.0);

    film->wrapMode = FilmWrapMode::Hold;
    film->Play();
    // 2.5 s of steps on a one-second film: the time stays at the end and the signal fires once
    // more, not once per second.
    Steps(20);
    EXPECT_TRUE(film->isPlaying());  // holding the last frame
    EXPECT_DOUBLE_EQ(film->time(), 1.0);
    EXPECT_EQ(atHalf, 5);

    // Deactivating the film's object stops it.
    root.setActive(false);
    EXPECT_FALSE(film->isPlaying());
    EXPECT_EQ(stopped, 2);
    film->playOnAwake = true;
    root.setActive(true);
    EXPECT_TRUE(film->isPlaying());
}

TEST_F(FilmPlayerTest, TimelineAssetReplacesInlineTracks) {
    auto asset = std::make_shared<Timeline>();
    // An empty path means the film's own object.
    Track spin{"", TrackProperty::Rotation, {}};
    TrackKey a = At(0), b = At(2);
    b.angle = 360;
    spin.keys = {a, b};
    // A path from the roots reaches objects outside the film's own object.
    GameObject& crow = world.createObject("Crow");
    Track fly{"/Crow", TrackProperty::Scale, {}};
    TrackKey f0 = At(0), f1 = At(1);
    f1.value = {2, 2, 1};
    fly.keys = {f0, f1};
    asset->tracks = {spin, fly};
    film->film = Handle<Timeline>(asset.get());

    // The longer of the two tracks decides: 2 s against 1 s.
    EXPECT_FLOAT_EQ(film->filmDuration(), 2.0f);
    film->setTime(0.5);
    // 0.5 s of 2 s is a quarter of 360 degrees.
    EXPECT_FLOAT_EQ(root.transform().localEulerZ(), 90.0f);
    // The first key keeps its default value of zero, so halfway to (2, 2, 1) is (1, 1, 0.5).
    EXPECT_EQ(crow.transform().localScale(), Vec3(1, 1, 0.5f));
    EXPECT_EQ(actor.transform().localPosition(), Vec3(5, 5, 5));  // inline tracks unused
    film->duration = 1.0f;  // an explicit duration cuts the film short
    EXPECT_FLOAT_EQ(film->filmDuration(), 1.0f);
}

}  // namespace
}  // namespace engine
