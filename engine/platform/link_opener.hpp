#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Hands web and mail links to the system's opener (the browser, the mail application).
//
// Only http, https and mailto links are opened. The link is passed to the opener as one
// argument of a new process, never through a shell, so nothing in it is interpreted.

// Empty when the link may be opened, else why not.
std::string CheckLink(std::string_view link);

// Starts `program` with `argument` as its only argument; returns an empty string once it has
// started, else what went wrong.
using LinkLauncher =
    std::function<std::string(const std::string& program, const std::string& argument)>;

// The system's launcher: posix_spawnp without a shell; the child is reaped in the background.
std::string SpawnDetached(const std::string& program, const std::string& argument);

// Replaces the launcher for the rest of the run (tests, the headless driver); an empty one
// goes back to SpawnDetached. Returns the previous one.
LinkLauncher SetLinkLauncher(LinkLauncher launcher);

// The program links are handed to.
inline constexpr const char* kLinkOpenerProgram = "xdg-open";

// Checks the link and hands it over. False (and a log line) when refused or not started.
bool OpenLink(std::string_view link);

}  // namespace engine
