#pragma once

#include <SDL.h>

namespace engine {

// The order the software renderer blends fastest: pictures are turned into it once, as they
// go into textures, and offscreen frames are drawn in it.
inline constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace engine
