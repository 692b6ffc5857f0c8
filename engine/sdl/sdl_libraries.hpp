#pragma once

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace engine {

// SDL's sound mixer, image and text libraries, loaded the first time a run needs them: between
// them they pull in some sixty libraries (codecs, synthesisers, sound servers, glib, image
// formats, font shaping), which a headless run or `--version` would otherwise load at start.
// Each loader runs once per process and returns null (having logged why) when the library
// cannot be loaded; the caller then goes on without sound, screenshots or text.
struct MixerApi {
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_Playing) Playing;
};
const MixerApi* LoadMixer();

struct ImageApi {
    decltype(&::IMG_Load) Load;
    decltype(&::IMG_SavePNG_RW) SavePNG_RW;
};
const ImageApi* LoadImage();

struct TtfApi {
    decltype(&::TTF_Init) Init;
    decltype(&::TTF_Quit) Quit;
    decltype(&::TTF_OpenFont) OpenFont;
    decltype(&::TTF_CloseFont) CloseFont;
    decltype(&::TTF_SetFontWrappedAlign) SetFontWrappedAlign;
    decltype(&::TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped;
    decltype(&::TTF_SizeUTF8) SizeUTF8;
    decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32;
};
const TtfApi* LoadTtf();

}  // namespace engine
