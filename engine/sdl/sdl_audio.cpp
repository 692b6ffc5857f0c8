#include "engine/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/assets.hpp"
#include "engine/sdl/quiet_stderr.hpp"
#include "engine/sdl/sdl_libraries.hpp"

namespace engine {

namespace {

// Rounds onto the mixer's scale of 0 to 128: 0.5 becomes 64, and anything above 1 becomes 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Only called once open() has loaded the mixer.
const MixerApi& mix() {
    return *LoadMixer();
}

// Shared by the whole process, so a second SdlAudio does not repeat the warning.
bool& saidSilent() {
    static bool said = false;
    return said;
}

}  // namespace

SdlAudio::~SdlAudio() {
    close();
}

bool SdlAudio::open() {
    if (open_) return true;
    auto silent = [](const char* what) {
        if (!saidSilent()) {
            saidSilent() = true;
            spdlog::warn("no audio device ({}: {}): the game runs silent", what, SDL_GetError());
        }
        return false;
    };
    // The mixer and its codecs load with the first sound a run plays, not at start.
    if (LoadMixer() == nullptr) return silent("mixer");
    int initialised = 0;
    int opened = 0;
    {
        // The sound library's own complaints; the game says once what it does about them.
        QuietStderr quiet;
        initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (initialised == 0) {
            mix().Init(MIX_INIT_OGG);
            opened = mix().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024);
        }
    }
    if (initialised != 0) return silent("audio");
    initialisedSubsystem_ = true;
    if (opened != 0) {
        close();
        return silent("mixer");
    }
    open_ = true;
    channelVoice_.assign(static_cast<std::size_t>(mix().AllocateChannels(kInitialChannels)), 0);
    return true;
}

void SdlAudio::close() {
    if (open_) {
        mix().HaltChannel(-1);
        for (auto& [file, chunk] : chunks_) mix().FreeChunk(chunk);
        chunks_.clear();
        channelVoice_.clear();
        mix().CloseAudio();
        open_ = false;
    }
    if (initialisedSubsystem_) {
        mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialisedSubsystem_ = false;
    }
}

// The backend keeps a reference to this object, so detach has to come before the object is
// destroyed.
void SdlAudio::attach(World&) {
    if (!open_) return;
    setAudioBackend(std::make_unique<MixerBackend>(*this));
    attached_ = true;
}

void SdlAudio::detach(World&) {
    if (!attached_) return;
    if (open_) mix().HaltChannel(-1);
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
    setAudioBackend(nullptr);
    attached_ = false;
}

void SdlAudio::pauseAll(bool paused) {
    if (!open_) return;
    if (paused) {
        mix().Pause(-1);
    } else {
        mix().Resume(-1);
    }
}

Mix_Chunk* SdlAudio::chunkFor(const AudioClip& clip) {
    const std::string key = clip.file.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    std::vector<std::uint8_t> bytes = clip.bytes();
    Mix_Chunk* chunk = nullptr;
    if (!bytes.empty()) {
        // The mixer decodes the whole clip into its own buffer, so the bytes may go after.
        // Closed here rather than by the mixer, which forgets to on some decoding errors.
        SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (in != nullptr) {
            chunk = mix().LoadWAV_RW(in, 0);
            SDL_RWclose(in);
        }
    }
    if (chunk == nullptr)
        spdlog::error("sound {} cannot be played: {}", clip.path,
                      bytes.empty() ? "the file cannot be read" : Mix_GetError());
    // A clip that failed is remembered too, so the log says it once.
    chunks_[key] = chunk;
    return chunk;
}

VoiceId SdlAudio::play(const VoiceRequest& request) {
    if (!open_ || request.clip == nullptr) return 0;
    Mix_Chunk* chunk = chunkFor(*request.clip);
    if (chunk == nullptr) return 0;
    int channel = mix().PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 && channelCount() < kMaxChannels) {
        // Every channel busy: one-shots overlap freely, so make room.
        const int grown = mix().AllocateChannels(std::min(kMaxChannels, channelCount() * 2));
        channelVoice_.resize(static_cast<std::size_t>(grown), 0);
        channel = mix().PlayChannel(-1, chunk, request.loop ? -1 : 0);
    }
    if (channel < 0) return 0;
    mix().Volume(channel, mixerVolume(request.volume));
    const VoiceId id = next_++;
    if (next_ == 0) next_ = 1;
    channelVoice_[static_cast<std::size_t>(channel)] = id;
    return id;
}

int SdlAudio::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) return -1;
    const int channel = static_cast<int>(it - channelVoice_.begin());
    // A channel that went quiet may since play another voice; only the live one counts.
    return mix().Playing(channel) ? channel : -1;
}

void SdlAudio::stop(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    mix().HaltChannel(channel);
    channelVoice_[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudio::setVolume(VoiceId voice, float volume) {
    const int channel = channelOf(voice);
    if (channel >= 0) mix().Volume(channel, mixerVolume(volume));
}

}  // namespace engine
