#pragma once

namespace engine {
class Assets;
class SceneManager;
}  // namespace engine

namespace game {

// What the shell needs from the program that runs it beyond the world: the scene loader of
// the running world. The app sets it at each launch (LaunchShell) and clears it before the
// world goes away.
struct ShellServices {
    engine::SceneManager* scenes = nullptr;
    // The running world's assets, for what is loaded by path while the game runs.
    engine::Assets* assets = nullptr;
};

ShellServices& Shell();

}  // namespace game
