// The mixer backend on SDL's dummy audio device (it plays in real time, silently), and the
// silent fallback when no device opens.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_libraries.hpp"
#include "tests/support/Media.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

// The fixture's members outlive the locals of a test body, so the clip and its file are still
// there when each test's SdlAudio is destroyed. Five seconds is far longer than a test should
// take, so voices don't run out while they are being counted.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Five seconds of a quiet tone.
        oldhouse_test::Wav tone;
        tone.tone = true;
        dir.writeBytes("long.wav", tone.seconds(5.0f).bytes());
        clip.path = "long.wav";
        clip.file = dir / "long.wav";
        clip.length = 5.0f;
        // SDL reads this variable when its audio starts, so it has to be set before a test calls
        // open().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The environment belongs to the whole process. Clearing the variable here also removes the
    // bad driver name that the last test puts in.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    // Starts the fixture's clip at full volume. The returned id is 0 when no voice started, which
    // is what the tests check for.
    VoiceId play(SdlAudio& audio, bool loop = false, VoiceKind kind = VoiceKind::OneShot) {
        return audio.play({&clip, 1.0f, loop, kind});
    }

    oldhouse_test::TempDir dir{"audio"};
    AudioClip clip;
};

TEST_F(SdlAudioTest, VoicesOverlapOnChannelsOfTheirOwnAndStopOneByOne) {
    SdlAudio audio;
    ASSERT_TRUE(audio.open()) << SDL_GetError();
    const VoiceId music = play(audio, true, VoiceKind::Clip);
    const VoiceId a = play(audio);
    const VoiceId b = play(audio);
    ASSERT_NE(music, 0u);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(LoadMixer()->Playing(-1), 3);

    audio.stop(a);
    EXPECT_EQ(LoadMixer()->Playing(-1), 2);
    audio.stop(a);  // again: nothing more stops
    EXPECT_EQ(LoadMixer()->Playing(-1), 2);
    audio.setVolume(b, 0.5f);
    audio.stop(music);
    audio.stop(b);
    EXPECT_EQ(LoadMixer()->Playing(-1), 0);
}

TEST_F(SdlAudioTest, AStaleVoiceCannotStopTheVoiceNowOnItsChannel) {
    SdlAudio audio;
    ASSERT_TRUE(audio.open());
    const VoiceId first = play(audio);
    audio.stop(first);
    const VoiceId second = play(audio);  // takes the freed channel
    audio.stop(first);
    EXPECT_EQ(LoadMixer()->Playing(-1), 1);
    audio.stop(second);
    EXPECT_EQ(LoadMixer()->Playing(-1), 0);
}

TEST_F(SdlAudioTest, MoreOneShotsThanChannelsGrowTheMixer) {
    SdlAudio audio;
    ASSERT_TRUE(audio.open());
    const int n = SdlAudio::kInitialChannels + 8;
    for (int i = 0; i < n; ++i) ASSERT_NE(play(audio), 0u) << i;
    EXPECT_GE(audio.channelCount(), n);
    EXPECT_EQ(LoadMixer()->Playing(-1), n);
}

TEST_F(SdlAudioTest, UnreadableClipsDoNotPlay) {
    SdlAudio audio;
    ASSERT_TRUE(audio.open());
    AudioClip missing;
    missing.path = "gone.wav";
    missing.file = dir / "gone.wav";
    EXPECT_EQ(audio.play({&missing, 1.0f, false, VoiceKind::OneShot}), 0u);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // play() reads the file.
    std::ofstream(dir / "junk.wav") << "not a sound";
    AudioClip junk;
    junk.path = "junk.wav";
    junk.file = dir / "junk.wav";
    EXPECT_EQ(audio.play({&junk, 1.0f, false, VoiceKind::OneShot}), 0u);
}

TEST_F(SdlAudioTest, SourcesPlayThroughTheDeviceOnceAttached) {
    SdlAudio audio;
    ASSERT_TRUE(audio.open());
    World world;
    audio.attach(world);
    auto& source = world.createObject("Speaker").addComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = Handle<AudioClip>(&clip);
    source.loop = true;
    source.Play();
    source.PlayOneShot(Handle<AudioClip>(&clip), 0.5f);
    EXPECT_EQ(LoadMixer()->Playing(-1), 2);
    source.Stop();
    EXPECT_EQ(LoadMixer()->Playing(-1), 0);
    audio.detach(world);
    // Back on the headless device: the mixer hears nothing more.
    source.Play();
    EXPECT_EQ(LoadMixer()->Playing(-1), 0);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameRunsSilent) {
    // Replaces the dummy driver chosen in SetUp, and must come before open().
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio audio;
    EXPECT_FALSE(audio.open());
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(play(audio), 0u);
    audio.stop(1);  // harmless
    World world;
    audio.attach(world);  // leaves the headless backend in place
    // A pointer dynamic_cast gives null for another type, so a non-null result proves which
    // backend is in use.
    EXPECT_NE(dynamic_cast<HeadlessAudioBackend*>(&audioBackend()), nullptr);
}

}  // namespace
}  // namespace engine
