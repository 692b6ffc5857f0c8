#include "game/audio/TheAudioManager.hpp"

#include <gtest/gtest.h>

#include "game/audio/CaptionTable.hpp"
#include "game/audio/Captions.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "game/shell/CaptionLine.hpp"
#include "tests/game/shell/ShellFixture.hpp"

namespace shell_test {
namespace {

using SOUND = game::TheAudioManager::SoundManager::SOUND;

class AudioTest : public ShellFixture {};

// The words of a sound show while captions are on, muted or not, for as long as it is heard
// (at least long enough to read); a sound without words leaves the line as it was.
TEST_F(AudioTest, ASoundWithWordsIsWrittenOnTheCaptionLineWhileCaptionsAreOn) {
    Start();
    const auto knock = MakeClip("knock", 5.0f);
    game::CaptionTable table;
    table.LIST_SOUND = {{clips["coin"], "Coins clink"}, {knock, "Knock, knock"}};
    audio->thisCaptionTable = &table;
    const auto now = [&] { return game::Captions::Current(world); };
    const auto run = [&](float seconds) { Frames(static_cast<int>(seconds / 0.02f)); };

    audio->SOUND.PlaySound(SOUND::sfx_coin);
    EXPECT_EQ(now(), "") << "captions are off";

    game::PlayerNeeds::Captions(true);
    audio->SOUND.Mute(true);
    audio->SOUND.PlaySound(SOUND::sfx_coin);
    EXPECT_EQ(now(), "Coins clink") << "muted, the words matter most";
    audio->SOUND.PlaySound(SOUND::ui_click);
    EXPECT_EQ(now(), "Coins clink") << "a click has no words and replaces nothing";
    run(game::Captions::kShowSeconds + 0.1f);
    EXPECT_EQ(now(), "");

    audio->SOUND.PlayOneShot(knock, 1.0f);
    run(4.5f);
    EXPECT_EQ(now(), "Knock, knock") << "shown while a long sound goes on";
    run(0.6f);
    EXPECT_EQ(now(), "");

    audio->SOUND.PlayOneShot(knock, 1.0f);
    game::PlayerNeeds::Captions(false);
    EXPECT_EQ(now(), "") << "turned off, the line empties at once";
    game::Captions::Clear();
}

// The caption line shows the words, and gives way while the banner in its place shows.
TEST_F(AudioTest, TheCaptionLineGivesWayToTheBannerInItsPlace) {
    Start();
    engine::GameObject& line = world.createObject("Caption");
    engine::GameObject& panel = world.createObject("Panel", &line);
    engine::GameObject& banner = world.createObject("Board");
    banner.setActive(false);
    auto& shows = line.addComponent<game::CaptionLine>();
    shows.objPanel = &panel;
    shows.txtCaption = &panel.addComponent<engine::Text>();
    shows.objBanner = &banner;
    panel.setActive(false);

    game::PlayerNeeds::Captions(true);
    game::Captions::Say(world, "Rattle: it holds fast");
    Frames(1);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(shows.txtCaption->text, "Rattle: it holds fast");
    banner.setActive(true);
    Frames(1);
    EXPECT_FALSE(panel.activeSelf()) << "the banner's words come first";
    banner.setActive(false);
    Frames(1);
    EXPECT_TRUE(panel.activeSelf()) << "and the caption comes back while it lasts";
    game::PlayerNeeds::Captions(false);
    game::Captions::Clear();
}

// Muting does not drop an effect: it still reaches the backend, with volume 0, so the history
// holds one entry in both halves of the test.
TEST_F(AudioTest, EffectsFollowTheSoundSwitch) {
    Start();
    // Clears what starting up played, so that the count below is the click alone.
    TakeSounds();
    audio->SOUND.Mute(true);
    EXPECT_TRUE(data->PLAYER_DATA.bSoundMuted);
    EXPECT_TRUE(audio->SOUND.Mute());
    audio->SOUND.PlaySound(SOUND::ui_click);
    ASSERT_EQ(backend->history().size(), 1u);
    EXPECT_EQ(backend->history()[0].volume, 0.0f);

    audio->SOUND.Mute(false);
    backend->clearHistory();
    audio->SOUND.PlaySound(SOUND::ui_click);
    ASSERT_EQ(backend->history().size(), 1u);
    EXPECT_EQ(backend->history()[0].volume, 1.0f);
    EXPECT_EQ(backend->history()[0].clip->path, "audio/ui_click.wav");

    // Reading follows the record, whoever wrote it.
    data->PLAYER_DATA.bSoundMuted = true;
    EXPECT_TRUE(audio->SOUND.Mute());

    // An index without a clip and a missing clip play nothing.
    audio->SOUND._list->resize(2);
    backend->clearHistory();
    audio->SOUND.PlaySound(SOUND::sfx_pass_button);
    audio->SOUND.PlayOneShot(nullptr, 1.0f);
    EXPECT_TRUE(backend->history().empty());
}

TEST_F(AudioTest, StartTakesTheSwitchesFromTheLoadedRecord) {
    BuildManagers();
    // Set before the first step because the start takes the source's volume as the maximum for
    // effects, here 0.8.
    soundSource->volume = 0.8f;
    world.step();
    // A new record has both switches off; the start picked them up and a random track plays.
    EXPECT_FALSE(soundSource->mute);
    EXPECT_FALSE(musicSource->mute);
    EXPECT_FLOAT_EQ(audio->SOUND.fMaxVolume, 0.8f);
    EXPECT_TRUE(audio->MUSIC.isPlaying());
    EXPECT_TRUE(audio->MUSIC.isContains(audio->MUSIC.CurrentTrack()));
}

// The list is emptied before the first step, so both the start and a direct Play(2) meet a list
// with no index to clamp to.
TEST_F(AudioTest, AnEmptyMusicListPlaysNothing) {
    BuildManagers();
    audio->MUSIC.ClearList();
    data->PLAYER_DATA.bMusicMuted = true;
    world.step();
    EXPECT_FALSE(audio->MUSIC.isPlaying());
    audio->MUSIC.Play(2);
    EXPECT_FALSE(audio->MUSIC.isPlaying());
}

// Track 0 is the main track, so Play keeps to 1 up to the last index: 0 and -4 become 1, 2 stays,
// and 99 becomes 3. PlayMainBG reaches track 0 directly.
TEST_F(AudioTest, TrackIndexesAreClampedAwayFromTheMainTrack) {
    Start();
    struct Case {
        int index;
        const char* track;
    };
    for (const Case c :
         {Case{0, "track1"}, Case{-4, "track1"}, Case{2, "track2"}, Case{99, "track3"}}) {
        audio->MUSIC.Play(c.index);
        EXPECT_EQ(audio->MUSIC.CurrentTrack(), clips[c.track]) << c.index;
        EXPECT_TRUE(audio->MUSIC.isPlaying());
    }
    audio->MUSIC.PlayMainBG();
    EXPECT_EQ(audio->MUSIC.CurrentTrack(), clips["track0"]);
    audio->MUSIC.Stop();
    EXPECT_FALSE(audio->MUSIC.isPlaying());
}

TEST_F(AudioTest, VolumesAndAdvertisements) {
    Start();
    audio->MUSIC.SetVolume(0.4f);
    EXPECT_FLOAT_EQ(audio->MUSIC.CURRENT_VOLUME(), 0.4f);
    // A very low volume is applied to the source but not remembered: the source goes to 0.05 while
    // CURRENT_VOLUME stays at 0.4.
    audio->MUSIC.SetVolume(0.05f);
    EXPECT_FLOAT_EQ(musicSource->volume, 0.05f);
    EXPECT_FLOAT_EQ(audio->MUSIC.CURRENT_VOLUME(), 0.4f);
    // 3.0 is clamped to 1.0, and the low 0.1 passed to CURRENT_VOLUME afterwards does not replace
    // the remembered value.
    audio->MUSIC.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(musicSource->volume, 1.0f);
    audio->MUSIC.CURRENT_VOLUME(0.1f);
    EXPECT_FLOAT_EQ(audio->MUSIC.CURRENT_VOLUME(), 1.0f);

    game::TheEventManager::PostGameEvent(GE::opened_ads);
    EXPECT_EQ(soundSource->volume, 0.0f);
    EXPECT_EQ(musicSource->volume, 0.0f);
    // Closing the advertisement sets fixed levels: music comes back at 0.7, not at the 1.0 it had
    // before, and 0.7 becomes the remembered volume.
    game::TheEventManager::PostGameEvent(GE::closed_ads);
    EXPECT_EQ(soundSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(musicSource->volume, 0.7f);
    EXPECT_FLOAT_EQ(audio->MUSIC.CURRENT_VOLUME(), 0.7f);
}

TEST_F(AudioTest, ADelayedSoundWaitsRealTime) {
    Start();
    // With the time scale at 0 game time stands still, so a delay counted in scaled time would
    // never end.
    world.time().setTimeScale(0.0f);
    TakeSounds();
    audio->SOUND.PlaySound(SOUND::ui_back, 0.5f);
    // The two counts bracket the half second: they fit frames of about 0.02 seconds, where 24
    // frames make 0.48 and 26 make 0.52.
    Frames(24);
    EXPECT_TRUE(TakeSounds().empty());
    Frames(2);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"audio/ui_back.wav"});
}

// The answer needs a running source and a matching clip: coin passes, ui_click fails while the
// source runs, and coin fails once it is stopped.
TEST_F(AudioTest, IsPlayingAsksForTheSourcesOwnClip) {
    Start();
    soundSource->clip = clips["coin"];
    soundSource->Play();
    EXPECT_TRUE(audio->SOUND.isPlaying(clips["coin"]));
    EXPECT_FALSE(audio->SOUND.isPlaying(clips["ui_click"]));
    audio->SOUND.Stop();
    EXPECT_FALSE(audio->SOUND.isPlaying(clips["coin"]));
}

TEST_F(AudioTest, SceneSourcesFollowTheSwitchAndTheAdvertisements) {
    Start();
    // Muted before the room's source exists, so the check after the build shows that a new source
    // takes the switch over by itself.
    audio->SOUND.Mute(true);
    engine::GameObject& room = world.createObject("Clocks");
    engine::AudioSource* source = nullptr;
    {
        // The source's settings and the link to it are filled in while the scope is open; the mute
        // check comes after it has closed.
        engine::World::BuildScope build(world);
        source = &room.addComponent<engine::AudioSource>();
        source->volume = 0.6f;
        source->playOnAwake = false;
        room.addComponent<game::UnitAudioSource>().thisAudioSource = source;
    }
    EXPECT_TRUE(source->mute);

    // The source has to return to its own 0.6, not to full volume.
    game::TheEventManager::PostGameEvent(GE::opened_ads);
    EXPECT_EQ(source->volume, 0.0f);
    game::TheEventManager::PostGameEvent(GE::closed_ads);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);

    // An enabled source follows the switch at once.
    audio->SOUND.Mute(false);
    EXPECT_FALSE(source->mute);
    audio->SOUND.Mute(true);
    EXPECT_TRUE(source->mute);

    // And picks the record's switch up again each time it is enabled.
    data->PLAYER_DATA.bSoundMuted = false;
    // The record was written directly, not through Mute, so the source is switched off and on to
    // make it read the record again.
    room.setActive(false);
    room.setActive(true);
    EXPECT_FALSE(source->mute);

    // Gone with its object: later events find no handler of it.
    const std::size_t before = game::TheEventManager::OnGameEvent.Count();
    world.destroy(room);
    Frames(1);
    EXPECT_EQ(game::TheEventManager::OnGameEvent.Count(), before - 1);
    // No check follows: posting must simply get through without calling into the destroyed source.
    game::TheEventManager::PostGameEvent(GE::opened_ads);
}

}  // namespace
}  // namespace shell_test
