#pragma once

#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/component.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

// Plays clips on its object. Its own clip (Play) restarts on each Play and may loop; one-shots
// overlap freely and do not change the clip. Timing follows the clips' lengths in real
// (unscaled) time, the same with or without a sound device. Mute silences without stopping;
// volume and mute changes reach the voices already playing.
class AudioSource final : public ComponentT<AudioSource> {
  public:
    Handle<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    bool mute = false;
    bool loop = false;
    // Plays the clip each time the source becomes active and enabled.
    bool playOnAwake = true;

    AudioSource() = default;
    // A clone starts silent: voices belong to the original.
    AudioSource(const AudioSource& o);

    // Starts the clip from the beginning (nothing without a clip).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // The clip once more, at volume × volumeScale, over whatever plays. A missing clip is
    // ignored.
    void PlayOneShot(const Handle<AudioClip>& oneShot, float volumeScale = 1.0f);

    // The source's own clip is playing (one-shots do not count).
    bool isPlaying() const;
    // Seconds into the clip (wrapped when looping); 0 when not playing.
    float time() const;
    // Voices still sounding, the clip and one-shots together.
    int voiceCount() const;

    void setVolume(float v);
    void setMute(bool m);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Reflect(TypeBuilder<AudioSource>& t);

  private:
    struct Voice {
        VoiceId id = 0;
        double start = 0;
        float length = 0;
        float scale = 1;
        bool loop = false;
        bool main = false;
        float sentVolume = -1;
        Handle<AudioClip> waitingFor;  // the source's own clip, started once its file is here
    };

    double now() const;
    bool alive(const Voice& v) const;
    float effectiveVolume(const Voice& v) const;
    void start(AudioClip& c, float scale, bool main, bool loops);
    // Starts the voices whose clip was waiting for its file and now has it.
    void startArrived();
    void reap();
    void pushVolumes();

    std::vector<Voice> voices_;
};

}  // namespace engine
