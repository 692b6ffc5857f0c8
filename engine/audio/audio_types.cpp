/*
 * Makes the audio source known to the type registry under its name, with its five settings as
 * fields and only Play and Stop as callable methods; PlayOneShot and the setters are not exposed.
 */
#include "engine/audio/audio_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/reflect.hpp"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("mute", &AudioSource::mute)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .method("Play", &AudioSource::Play)
        .method("Stop", &AudioSource::Stop);
}

void RegisterAudioSourceTypes(TypeRegistry& registry) {
    registry.component<AudioSource>("AudioSource");
}

}  // namespace engine
