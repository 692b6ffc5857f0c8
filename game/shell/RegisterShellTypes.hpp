#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace engine {
class Driver;
class StateKeys;
class World;
struct LaunchContext;
}  // namespace engine

namespace game {

// The shell's component types, records and enumerations (popups, scene controllers, screen
// fitting), and the audio types they use.
void RegisterShellTypes(engine::TypeRegistry& registry);

// The headless driver's `popups`, `music`, `music_muted`, `sound_muted` and `sound_labels`
// keys.
void AddShellStateKeys(engine::StateKeys& keys);

// Everything the shell needs from the driver, for GameSetup: install (state keys,
// quitting; headless runs log links instead of opening them), onLaunch (the scene loader
// of the new world) and onShutdown.
void InstallShell(engine::Driver& driver);
void LaunchShell(engine::LaunchContext& context);
void ShutdownShell(engine::World& world);

}  // namespace game
