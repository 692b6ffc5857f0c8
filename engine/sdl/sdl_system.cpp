/*
 * Ties SDL's core to one object's lifetime, initialising no subsystem itself.
 */
#include "engine/sdl/sdl_system.hpp"

#include <SDL.h>

namespace engine {

SdlSystem::SdlSystem() {
    SDL_Init(0);
}

SdlSystem::~SdlSystem() {
    SDL_Quit();
}

}  // namespace engine
