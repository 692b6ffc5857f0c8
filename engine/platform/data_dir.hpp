#pragma once

#include <filesystem>

namespace engine {

// The folder that keeps the player's files between runs: $OLDHOUSE_DATA_DIR, else
// $XDG_DATA_HOME/oldhouse, else ~/.local/share/oldhouse. Created on first use; if it cannot be
// created the path is still returned and the writes that need it report the failure.
std::filesystem::path dataDir();

// Replaces the folder for the rest of the run (the headless driver's --data-dir, tests). An
// empty path goes back to the environment. Stores opened afterwards use the new folder.
void setDataDir(const std::filesystem::path& dir);

// The folder the environment names, without creating it.
std::filesystem::path defaultDataDir();

}  // namespace engine
