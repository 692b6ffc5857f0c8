#pragma once

#include <SDL.h>

#include <optional>

namespace engine {

// Whether something manages the window's placement: on X11 a window manager that says so on
// the root window; elsewhere (Wayland, other systems) always. Without one nobody acts on a
// request for fullscreen, and SDL still reports the size it asked for.
bool HasWindowManager(SDL_Window* window);

struct WindowSize {
    int w = 0;
    int h = 0;
};
// The window's size as the X server has it; nothing off X11.
std::optional<WindowSize> ServerWindowSize(SDL_Window* window);

}  // namespace engine
