#pragma once

#include "engine/driver/driver.hpp"

namespace engine {

// What the program calls itself.
struct ProgramInfo {
    // The log's name.
    const char* logName = "game";
    // Shown by --version, before the version.
    const char* title = "Game";
    const char* version = "";
};

// The whole program: reads the command line, then runs the game in a window, or headless for
// scripts and tests, until it quits. Returns the exit status (2 for a bad command line, 1 when
// no window opens, else the driver's).
int RunProgram(int argc, char** argv, const ProgramInfo& info, GameSetup setup);

}  // namespace engine
