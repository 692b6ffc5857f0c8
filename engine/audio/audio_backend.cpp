#include "engine/audio/audio_backend.hpp"

#include <algorithm>

#include "engine/scene/assets.hpp"

namespace engine {

VoiceId HeadlessAudioBackend::play(const VoiceRequest& request) {
    Voice v;
    v.id = next_++;
    v.clip = request.clip;
    v.clipPath = request.clip != nullptr ? request.clip->path : std::string();
    v.volume = request.volume;
    v.loop = request.loop;
    v.kind = request.kind;
    voices_.push_back(v);
    // Trimmed by halves, so that a voice costs the same however long the run.
    if (history_.size() >= 2 * kHistoryKept)
        history_.erase(history_.begin(),
                       history_.end() - static_cast<std::ptrdiff_t>(kHistoryKept) + 1);
    history_.push_back(v);
    return v.id;
}

void HeadlessAudioBackend::stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void HeadlessAudioBackend::setVolume(VoiceId voice, float volume) {
    for (Voice& v : voices_) {
        if (v.id == voice) v.volume = volume;
    }
}

const HeadlessAudioBackend::Voice* HeadlessAudioBackend::voice(VoiceId id) const {
    for (const Voice& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

namespace {
std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    return backend;
}
}  // namespace

AudioBackend& audioBackend() {
    return *Installed();
}

std::unique_ptr<AudioBackend> setAudioBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    // After the swap `backend` holds the previous device. References taken from audioBackend()
    // earlier still point to that one and last only as long as the returned pointer.
    std::swap(backend, Installed());
    return backend;
}

}  // namespace engine
