#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;

namespace engine {

class World;

// The sound device through SDL_mixer. Every voice (a source's clip, looping music, each
// overlapping one-shot) gets a mixer channel of its own. Without a device the game runs
// silent: the sources keep their timing on the headless backend and the log says so once.
class SdlAudio {
  public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device; false (logged once per run) when there is none.
    bool open();
    bool available() const { return open_; }
    void close();

    // Makes this device the one audio sources play on, or takes it away again.
    void attach(World& world);
    void detach(World& world);
    void pauseAll(bool paused);

    // --- What the backend asks for ---
    VoiceId play(const VoiceRequest& request);
    void stop(VoiceId voice);
    void setVolume(VoiceId voice, float volume);
    // Channels the mixer has; grows when every one is busy.
    int channelCount() const { return static_cast<int>(channelVoice_.size()); }

    static constexpr int kInitialChannels = 32;
    static constexpr int kMaxChannels = 256;

  private:
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int channelOf(VoiceId voice) const;

    bool open_ = false;
    bool initialisedSubsystem_ = false;
    bool attached_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file, kept across restarts
    std::vector<VoiceId> channelVoice_;                   // the voice each channel plays
    VoiceId next_ = 1;
};

// Installs `audio` as the world's sound device while it lives.
class MixerBackend final : public AudioBackend {
  public:
    explicit MixerBackend(SdlAudio& audio) : audio_(audio) {}
    VoiceId play(const VoiceRequest& request) override { return audio_.play(request); }
    void stop(VoiceId voice) override { audio_.stop(voice); }
    void setVolume(VoiceId voice, float volume) override { audio_.setVolume(voice, volume); }
    void pauseAll(bool paused) override { audio_.pauseAll(paused); }

  private:
    SdlAudio& audio_;
};

}  // namespace engine
