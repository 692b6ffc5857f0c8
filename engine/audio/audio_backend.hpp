#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip;

using VoiceId = std::uint32_t;

enum class VoiceKind {
    Clip,     // a source's own clip (Play): one per source, may loop, may be long (music)
    OneShot,  // PlayOneShot: fire and forget, overlapping
};

struct VoiceRequest {
    const AudioClip* clip = nullptr;
    float volume = 1.0f;  // 0..1, mute already applied
    bool loop = false;
    VoiceKind kind = VoiceKind::Clip;
};

// The sound device. Audio sources keep the timing themselves (a voice lasts its clip's
// length, or forever when looping), so what a backend reports never changes what the game
// sees: it only makes the sound. The SDL backend plays voices with the mixer; the headless
// one records them.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // 0 when the voice could not start (no device, unreadable file): the source still counts
    // it as playing for its length.
    virtual VoiceId play(const VoiceRequest& request) = 0;
    // Stopping a voice that has ended or never started does nothing.
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // The app went to the background (true) or came back.
    virtual void pauseAll(bool paused) { (void)paused; }
};

// Keeps what would sound: the live voices and every start, for tests and the headless
// driver.
class HeadlessAudioBackend final : public AudioBackend {
  public:
    struct Voice {
        VoiceId id = 0;
        std::string clipPath;
        const AudioClip* clip = nullptr;
        float volume = 1.0f;
        bool loop = false;
        VoiceKind kind = VoiceKind::Clip;
    };

    VoiceId play(const VoiceRequest& request) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;

    // Voices started and not stopped. Sources stop their voices when they end.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* voice(VoiceId id) const;
    // The voices started, in order: the last kHistoryKept at least, so that a long headless
    // run does not keep every one it ever played.
    const std::vector<Voice>& history() const { return history_; }
    static constexpr std::size_t kHistoryKept = 256;
    void clearHistory() { history_.clear(); }

  private:
    std::vector<Voice> voices_;
    std::vector<Voice> history_;
    VoiceId next_ = 1;
};

// The device every audio source plays on; headless until a backend is installed.
AudioBackend& audioBackend();
// Installs a backend (nullptr: back to a fresh headless one). Returns the previous one.
std::unique_ptr<AudioBackend> setAudioBackend(std::unique_ptr<AudioBackend> backend);

}  // namespace engine
