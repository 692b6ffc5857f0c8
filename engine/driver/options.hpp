#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A rectangle in screen pixels, origin bottom-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The largest screen side, in pixels, for --screen and --safe-area.
inline constexpr int kMaxScreenSide = 16384;
// The most frames one --frames option or script `frames` command runs: over four hours at 60
// frames a second. Longer runs repeat the command.
inline constexpr long kMaxFrames = 1'000'000;

// Everything the command line can say about one run of the game.
struct AppOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::string mode = "release";  // release | debug, read by the game's data manager
    std::string scene;             // empty: the game's first scene
    int screenW = 1280;
    int screenH = 720;
    // --screen was given: it wins over the window size the preferences remember.
    bool screenGiven = false;
    std::optional<PixelRect> safeArea;  // none: the whole screen
    bool offline = false;
    std::string lang;  // --lang: empty, or a language code for this run
    std::optional<std::uint64_t> seed;
    double dt = 1.0 / 60.0;
    std::string script;  // a file, "-" for standard input, empty for none
    std::optional<long> frames;
    std::filesystem::path screenshot;
    bool showHelp = false;
    bool showVersion = false;

    PixelRect effectiveSafeArea() const {
        return safeArea.value_or(PixelRect{0, 0, screenW, screenH});
    }
};

struct OptionsResult {
    AppOptions options;
    std::string error;  // empty when the line was understood
    bool ok() const { return error.empty(); }
};

// Reads the arguments after the program's name.
OptionsResult parseOptions(std::span<const std::string_view> args);
OptionsResult parseOptions(int argc, const char* const* argv);

std::string usageText(std::string_view program);

}  // namespace engine
