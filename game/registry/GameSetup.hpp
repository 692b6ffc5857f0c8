#pragma once

#include "engine/driver/driver.hpp"

namespace game {

// The scene every launch starts in (until --scene names another).
inline constexpr const char* kFirstScene = "Menu";

// How the game plugs into the engine's driver: its component types, its state keys for
// scripts, and what each launch hands to its managers.
engine::GameSetup MakeGameSetup();

}  // namespace game
