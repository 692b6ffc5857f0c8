#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/content_arrival.hpp"
#include "engine/scene/reflect.hpp"
#include "tests/support/Media.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Clip(const char* path, float length) {
    auto c = std::make_shared<AudioClip>();
    c->path = path;
    c->length = length;
    return c;
}

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<HeadlessAudioBackend>();
        backend = b.get();
        setAudioBackend(std::move(b));
    }
    void TearDown() override { setAudioBackend(nullptr); }

    AudioSource& MakeSource(bool playOnAwake = false) {
        auto& s = world.createObject("speaker").addComponent<AudioSource>();
        s.playOnAwake = playOnAwake;
        s.clip = Handle<AudioClip>(music.get());
        return s;
    }
    // Steps until `seconds` of real time have passed (1/60 s frames).
    void Run(float seconds) {
        const double end = world.time().unscaledTime() + seconds - 1e-6;
        while (world.time().unscaledTime() < end) world.step();
    }

    World world;
    HeadlessAudioBackend* backend = nullptr;
    std::shared_ptr<AudioClip> music = Clip("music.ogg", 1.0f);
    std::shared_ptr<AudioClip> click = Clip("click.wav", 0.25f);
};

// In the browser the music downloads after the menu: played before its file is here, a clip is
// silent and still playing; once the file has come it starts, with the file's length. A
// one-shot of it meanwhile is over at once.
TEST_F(AudioSourceTest, AClipWaitingForItsFileStartsWhenItComes) {
    oldhouse_test::TempContent content;
    TypeRegistry registry;
    Assets assets(registry, content.root());
    bool arrived = false;
    const ContentArrival before =
        SetContentArrival([&](const std::filesystem::path&) { return arrived; });
    Problems problems;
    const Handle<AudioClip> theme = assets.load<AudioClip>("music/theme.wav", problems);
    ASSERT_TRUE(theme) << problems.format();
    AudioSource& s = MakeSource();
    s.clip = theme;
    s.loop = true;
    s.Play();
    s.PlayOneShot(theme);
    Run(0.5f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.voiceCount(), 1);
    EXPECT_TRUE(backend->history().empty());

    oldhouse_test::Wav wav;
    content.writeBytes("music/theme.wav", wav.seconds(2.0f).bytes());
    arrived = true;
    Run(0.1f);
    ASSERT_EQ(backend->voices().size(), 1u);
    EXPECT_EQ(backend->voices()[0].clipPath, "music/theme.wav");
    EXPECT_TRUE(backend->voices()[0].loop);
    EXPECT_FLOAT_EQ(theme->length, 2.0f);
    EXPECT_NEAR(s.time(), 0.1f, 0.02f);  // from its start, not from when it was asked for
    SetContentArrival(before);
}

TEST_F(AudioSourceTest, IsPlayingFollowsTheClipLength) {
    AudioSource& s = MakeSource();
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    ASSERT_EQ(backend->voices().size(), 1u);
    EXPECT_EQ(backend->voices()[0].clipPath, "music.ogg");
    EXPECT_EQ(backend->voices()[0].kind, VoiceKind::Clip);

    Run(0.9f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.9f, 0.02f);
    Run(0.15f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(backend->voices().empty());  // the ended voice was released

    // Play restarts; Stop ends at once.
    s.Play();
    Run(0.5f);
    s.Play();
    EXPECT_NEAR(s.time(), 0.0f, 1e-6f);
    EXPECT_EQ(backend->voices().size(), 1u);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(backend->voices().empty());

    // No clip: nothing plays.
    s.clip = nullptr;
    s.Play();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingTheClip) {
    AudioSource& s = MakeSource();
    s.volume = 0.8f;
    s.PlayOneShot(Handle<AudioClip>(click.get()), 0.5f);
    s.PlayOneShot(Handle<AudioClip>(click.get()), 1.0f);
    EXPECT_FALSE(s.isPlaying());  // one-shots are not the source's clip
    EXPECT_EQ(s.voiceCount(), 2);
    ASSERT_EQ(backend->voices().size(), 2u);
    EXPECT_FLOAT_EQ(backend->voices()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(backend->voices()[1].volume, 0.8f);
    EXPECT_EQ(backend->voices()[0].kind, VoiceKind::OneShot);

    s.PlayOneShot(nullptr, 1.0f);  // ignored
    EXPECT_EQ(s.voiceCount(), 2);

    Run(0.3f);
    EXPECT_EQ(s.voiceCount(), 0);
    EXPECT_TRUE(backend->voices().empty());
    EXPECT_EQ(backend->history().size(), 2u);

    // A long run keeps only the latest voices (it used to keep every one: a room change's
    // worth of memory each time in headless play).
    for (std::size_t i = 0; i < 5 * HeadlessAudioBackend::kHistoryKept; ++i)
        s.PlayOneShot(Handle<AudioClip>(click.get()));
    const auto& kept = backend->history();
    EXPECT_GE(kept.size(), HeadlessAudioBackend::kHistoryKept);
    EXPECT_LT(kept.size(), 2 * HeadlessAudioBackend::kHistoryKept);
    EXPECT_EQ(kept.back().id, backend->voices().back().id) << "the latest is kept";
    for (std::size_t i = 1; i < kept.size(); ++i) EXPECT_EQ(kept[i].id, kept[i - 1].id + 1);
    s.Stop();

    // Stop ends the one-shots too.
    s.PlayOneShot(Handle<AudioClip>(click.get()));
    s.Stop();
    EXPECT_EQ(s.voiceCount(), 0);
}

TEST_F(AudioSourceTest, LoopMuteVolumeAndLifecycle) {
    AudioSource& s = MakeSource();
    s.loop = true;
    s.Play();
    Run(3.5f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 0.02f);
    EXPECT_TRUE(backend->voices()[0].loop);

    // Mute silences the voice without stopping it; volume changes reach it too.
    s.setMute(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(backend->voices()[0].volume, 0.0f);
    s.mute = false;  // a plain field write is picked up by the end of the frame
    s.volume = 0.3f;
    world.step();
    EXPECT_FLOAT_EQ(backend->voices()[0].volume, 0.3f);
    s.setVolume(7.0f);
    EXPECT_FLOAT_EQ(s.volume, 1.0f);

    // Deactivating stops; play-on-awake starts again on activation.
    s.playOnAwake = true;
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(backend->voices().empty());
    s.gameObject().setActive(true);
    EXPECT_TRUE(s.isPlaying());

    // Muted sources still start (and keep time), silently.
    AudioSource& quiet = MakeSource();
    quiet.mute = true;
    quiet.PlayOneShot(Handle<AudioClip>(click.get()));
    EXPECT_FLOAT_EQ(backend->voices().back().volume, 0.0f);
    EXPECT_EQ(quiet.voiceCount(), 1);
}

}  // namespace
}  // namespace engine
