#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/asset_types.hpp"
#include "game/audio/CaptionTable.hpp"
#include "game/core/MySingleton.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/core/TheGeneric.hpp"

namespace game {

// Plays the background music and the sound effects, both under the player's mute switches.
// Lives in the first scene and survives every scene change.
class TheAudioManager : public MySingleton<TheAudioManager> {
  public:
    using Clip = engine::Handle<engine::AudioClip>;

    // Effects: one-shots on one source, fire and forget. The list holds the interface sounds.
    class SoundManager : public TheGeneric<Clip> {
      public:
        // Indexes into the list; the numbers are fixed.
        enum class SOUND : int {
            ui_click = 0,
            ui_back = 1,
            sfx_zoom_camera = 2,
            sfx_coin = 3,
            sfx_pass_button = 4,
        };

        engine::Handle<engine::AudioSource> _audioSource;
        // The source's volume when the player started.
        float fMaxVolume = 1.0f;

        void Start();
        void PlaySound(SOUND _sound);
        // After _timeDelay seconds of real time.
        void PlaySound(SOUND _sound, float _timeDelay);
        void PlayOneShot(const Clip& _au, float _volume);
        void Stop();
        void SetVolume(float _volume);
        bool isPlaying(const Clip& _au) const;
        // The player record's switch; writing also mutes the source. Not saved here.
        bool Mute() const;
        void Mute(bool _mute);
    };

    // The background track. Entry 0 of the list is the main track.
    class MusicManager : public TheGeneric<Clip> {
      public:
        engine::Handle<engine::AudioSource> _audioSource;
        // The last volume above 0.1 that was set.
        float fCurrentVolume = 1.0f;

        void Start();
        // A random track.
        void Play();
        // Tracks 1 and up; entry 0 is reached only through PlayMainBG.
        void Play(int _index);
        void PlayMainBG();
        void Stop();
        void SetVolume(float _volume);
        float CURRENT_VOLUME() const { return fCurrentVolume; }
        void CURRENT_VOLUME(float _value);
        bool isPlaying() const;
        bool Mute() const;
        void Mute(bool _mute);
        // The clip on the source, or none.
        Clip CurrentTrack() const;

      private:
        void PlayTrack(int _index);
    };

    SoundManager SOUND;
    MusicManager MUSIC;
    // The words for the sounds that carry something the player needs.
    engine::Handle<CaptionTable> thisCaptionTable;

    // Writes what _au says on the caption line, when it says something and the player has
    // captions on. Also while the sound is muted: the words are for who does not hear it.
    void Caption(const Clip& _au) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void HandleGameEvent(TheEventManager::GAME_EVENTS _event);

    // The interface sound, if there is an audio manager.
    static void PlayUISound(SoundManager::SOUND _sound);

  private:
    static engine::Routine IePlaySound(SoundManager::SOUND _sound, float _timeDelay);
    Subscriptions subscriptions;
};

// Brings the mute switch and the advertisement silence to an audio source placed in a scene.
class UnitAudioSource : public engine::ComponentT<UnitAudioSource> {
  public:
    engine::Handle<engine::AudioSource> thisAudioSource;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateStatus();
    void HandleGameEvent(TheEventManager::GAME_EVENTS _event);

  private:
    float fMaxVolume = 1.0f;
    Subscriptions subscriptions;
};

}  // namespace game
