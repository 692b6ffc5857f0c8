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
    // Where the game is drawn inside the drawable, origin top-left; an empty one is all of it.
    SDL_Rect view{0, 0, 0, 0};

    // The game's own area: the view, or the whole drawable.
    SDL_Rect gameArea() const;

    Vec2 toScreen(float wx, float wy) const;
    // Touch coordinates come normalised to [0, 1], origin top-left.
    Vec2 touchToScreen(float nx, float ny) const;
};

// The game's area in a drawable of that size: all of it at 4:3 or wider; in a narrower one
// (a portrait window) the widest 4:3 band across its middle, so the game stays whole and in
// reach rather than laid out for a shape it was never made for.
SDL_Rect letterboxFor(int pixelW, int pixelH);

// What an event means to the app rather than to the game's input.
enum class AppAction {
    None,
    Quit,
    ToggleFullscreen,
    Background,  // lost focus, minimised, or the system sent the app away
    Foreground,
    Resized,
};

// The game key a physical key stands for (A, D, Space, Escape, the arrows, Return, Tab; the
// system back button is Escape).
std::optional<Key> keyFromScancode(SDL_Scancode code);
// The pad button a game controller's button stands for (A, B, Start, the pad's four ways).
std::optional<PadButton> padFromControllerButton(int button);

// Feeds one SDL event to the game's input and says what it means to the app. Mouse events,
// including those SDL makes from the first finger, drive the pointer; finger events drive the
// touches; a game controller's buttons and left stick drive the pad buttons. Key repeats
// are not new presses. Needs no SDL initialisation.
AppAction translateEvent(const SDL_Event& event, const EventSpace& space, Input& input);

}  // namespace engine
