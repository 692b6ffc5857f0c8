#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/input.hpp"
#include "engine/core/math.hpp"

namespace engine {

// Sizes needed to turn window coordinates (origin top-left, in window units) into screen
// pixels (origin bottom-left, in drawable pixels; they differ on high-density displays).
struct EventSpace {
    int windowW = 1280;
    int windowH = 720;
    int pixelW = 1280;
    int pixelH = 720;

    Vec2 toScreen(float wx, float wy) const;
    // Touch coordinates come normalised to [0, 1], origin top-left.
    Vec2 touchToScreen(float nx, float ny) const;
};

// What an event means to the app rather than to the game's input.
enum class AppAction {
    None,
    Quit,
    ToggleFullscreen,
    Background,  // lost focus, minimised, or the system sent the app away
    Foreground,
    Resized,
};

// The game key a physical key stands for (A, D, Space, Escape, the arrows, Return; the
// system back button is Escape).
std::optional<Key> keyFromScancode(SDL_Scancode code);

// Feeds one SDL event to the game's input and says what it means to the app. Mouse events,
// including those SDL makes from the first finger, drive the pointer; finger events drive the
// touches. Key repeats are not new presses. Needs no SDL initialisation.
AppAction translateEvent(const SDL_Event& event, const EventSpace& space, Input& input);

}  // namespace engine
