#pragma once

#include <filesystem>

namespace engine {

// The folder a windowed game keeps its log in: $XDG_STATE_HOME/<name>, else
// ~/.local/state/<name>; empty when neither can be told.
std::filesystem::path logDir(const char* name);

// Adds a log file, rotated by size, beside standard error for the default logger, and makes a
// fatal signal leave a line in it before the program dies as it would have. Failing to open
// the file is logged and the game goes on with standard error alone.
void addLogFile(const std::filesystem::path& dir, const char* name);

}  // namespace engine
