#include "engine/sdl/sdl_libraries.hpp"

#include <spdlog/spdlog.h>

#include <initializer_list>
#include <string>

#include "engine/platform/shared_library.hpp"

namespace engine {

namespace {

// The browser build links these libraries into the program: their functions are there already.
#ifdef __EMSCRIPTEN__
#define OLDHOUSE_BIND(api, field, symbol) ((api).field = &::symbol, true)
#else
#define OLDHOUSE_BIND(api, field, symbol) Resolve(library, #symbol, (api).field)
#endif

// Opens the first of `names` that loads; false (logged) when none does.
[[maybe_unused]] bool OpenLibrary(SharedLibrary& library, const char* what,
                                  std::initializer_list<const char*> names) {
    std::string error;
    if (library.Open(names, error)) return true;
    spdlog::error("the {} library cannot be loaded: {}", what, error);
    return false;
}

bool Complete(bool all, const char* what) {
    if (!all) spdlog::error("the {} library is too old (a function is missing)", what);
    return all;
}

}  // namespace

const MixerApi* LoadMixer() {
    static const MixerApi* loaded = []() -> const MixerApi* {
        static MixerApi a{};
#ifndef __EMSCRIPTEN__
        static SharedLibrary library;
        if (!OpenLibrary(library, "sound mixer", {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}))
            return nullptr;
#endif
        const bool all =
            OLDHOUSE_BIND(a, Init, Mix_Init) && OLDHOUSE_BIND(a, Quit, Mix_Quit) &&
            OLDHOUSE_BIND(a, OpenAudio, Mix_OpenAudio) &&
            OLDHOUSE_BIND(a, CloseAudio, Mix_CloseAudio) &&
            OLDHOUSE_BIND(a, AllocateChannels, Mix_AllocateChannels) &&
            OLDHOUSE_BIND(a, LoadWAV_RW, Mix_LoadWAV_RW) &&
            OLDHOUSE_BIND(a, FreeChunk, Mix_FreeChunk) &&
            OLDHOUSE_BIND(a, PlayChannel, Mix_PlayChannel) &&
            OLDHOUSE_BIND(a, HaltChannel, Mix_HaltChannel) && OLDHOUSE_BIND(a, Pause, Mix_Pause) &&
            OLDHOUSE_BIND(a, Resume, Mix_Resume) && OLDHOUSE_BIND(a, Volume, Mix_Volume) &&
            OLDHOUSE_BIND(a, Playing, Mix_Playing);
        return Complete(all, "sound mixer") ? &a : nullptr;
    }();
    return loaded;
}

const ImageApi* LoadImage() {
    static const ImageApi* loaded = []() -> const ImageApi* {
        static ImageApi a{};
#ifndef __EMSCRIPTEN__
        static SharedLibrary library;
        if (!OpenLibrary(library, "image", {"libSDL2_image-2.0.so.0", "libSDL2_image.so"}))
            return nullptr;
#endif
        const bool all =
            OLDHOUSE_BIND(a, Load, IMG_Load) && OLDHOUSE_BIND(a, SavePNG_RW, IMG_SavePNG_RW);
        return Complete(all, "image") ? &a : nullptr;
    }();
    return loaded;
}

const TtfApi* LoadTtf() {
    static const TtfApi* loaded = []() -> const TtfApi* {
        static TtfApi a{};
#ifndef __EMSCRIPTEN__
        static SharedLibrary library;
        if (!OpenLibrary(library, "text", {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}))
            return nullptr;
#endif
        const bool all =
            OLDHOUSE_BIND(a, Init, TTF_Init) && OLDHOUSE_BIND(a, Quit, TTF_Quit) &&
            OLDHOUSE_BIND(a, OpenFont, TTF_OpenFont) &&
            OLDHOUSE_BIND(a, CloseFont, TTF_CloseFont) &&
            OLDHOUSE_BIND(a, SetFontWrappedAlign, TTF_SetFontWrappedAlign) &&
            OLDHOUSE_BIND(a, RenderUTF8_Blended_Wrapped, TTF_RenderUTF8_Blended_Wrapped) &&
            OLDHOUSE_BIND(a, SizeUTF8, TTF_SizeUTF8) &&
            OLDHOUSE_BIND(a, GlyphIsProvided32, TTF_GlyphIsProvided32);
        return Complete(all, "text") ? &a : nullptr;
    }();
    return loaded;
}

}  // namespace engine
