#include "engine/audio/audio_source.hpp"

#include <cmath>

#include "engine/core/world.hpp"

namespace engine {

// voices_ is left out on purpose: copied ids would let the clone stop the original's voices.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentT<AudioSource>(o),
      clip(o.clip),
      volume(o.volume),
      mute(o.mute),
      loop(o.loop),
      playOnAwake(o.playOnAwake) {}

double AudioSource::now() const {
    return world().time().unscaledTime();
}

bool AudioSource::alive(const Voice& v) const {
    return v.loop || v.waitingFor || now() - v.start < static_cast<double>(v.length);
}

float AudioSource::effectiveVolume(const Voice& v) const {
    if (mute) return 0.0f;
    // The product is clamped too, so a scale above 1 can make up for a low volume but not exceed
    // full: 0.5 × 1.5 gives 0.75, 0.8 × 2 gives 1.
    return clamp01(clamp01(volume) * v.scale);
}

void AudioSource::start(AudioClip& c, float scale, bool main, bool loops) {
    Voice v;
    v.start = now();
    v.scale = scale;
    v.loop = loops;
    v.main = main;
    v.sentVolume = effectiveVolume(v);
    if (c.arrived()) {
        v.length = c.length;
        v.id = audioBackend().play(
            {&c, v.sentVolume, loops, main ? VoiceKind::Clip : VoiceKind::OneShot});
    } else if (main) {
        // The source's own clip sounds once its file is here; a one-shot is over at once.
        v.waitingFor = Handle<AudioClip>(&c);
    }
    voices_.push_back(v);
}

void AudioSource::startArrived() {
    for (Voice& v : voices_) {
        AudioClip* c = v.waitingFor.get();
        if (c == nullptr || !c->arrived()) continue;
        v.waitingFor = {};
        // From its start, as if it had just been played: the time before was silent.
        v.start = now();
        v.length = c->length;
        v.sentVolume = effectiveVolume(v);
        v.id = audioBackend().play({c, v.sentVolume, v.loop, VoiceKind::Clip});
    }
}

void AudioSource::Play() {
    reap();
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->main) {
            audioBackend().stop(it->id);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    if (AudioClip* c = clip.get()) start(*c, 1.0f, true, loop);
}

void AudioSource::Stop() {
    for (const Voice& v : voices_) audioBackend().stop(v.id);
    voices_.clear();
}

void AudioSource::PlayOneShot(const Handle<AudioClip>& oneShot, float volumeScale) {
    AudioClip* c = oneShot.get();
    if (c == nullptr) return;
    reap();
    start(*c, volumeScale > 0.0f ? volumeScale : 0.0f, false, false);
}

bool AudioSource::isPlaying() const {
    for (const Voice& v : voices_) {
        if (v.main && alive(v)) return true;
    }
    return false;
}

float AudioSource::time() const {
    for (const Voice& v : voices_) {
        if (!v.main || !alive(v)) continue;
        const double t = now() - v.start;
        // 7 seconds into a looping 3-second clip gives 1. The length check avoids fmod by zero,
        // which yields NaN.
        if (v.loop && v.length > 0.0f) return static_cast<float>(std::fmod(t, v.length));
        return static_cast<float>(t);
    }
    return 0.0f;
}

int AudioSource::voiceCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += alive(v) ? 1 : 0;
    return n;
}

void AudioSource::setVolume(float v) {
    volume = clamp01(v);
    pushVolumes();
}

void AudioSource::setMute(bool m) {
    mute = m;
    pushVolumes();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    startArrived();
    reap();
    pushVolumes();
}

void AudioSource::reap() {
    std::erase_if(voices_, [this](const Voice& v) {
        if (alive(v)) return false;
        // The backend is told as well, because it may still hold the voice.
        audioBackend().stop(v.id);
        return true;
    });
}

void AudioSource::pushVolumes() {
    for (Voice& v : voices_) {
        const float e = effectiveVolume(v);
        if (e != v.sentVolume) {
            audioBackend().setVolume(v.id, e);
            v.sentVolume = e;
        }
    }
}

}  // namespace engine
