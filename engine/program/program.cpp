#include "engine/program/program.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>
#include <memory>

#include "engine/driver/options.hpp"
#include "engine/platform/heap.hpp"
#include "engine/program/log_file.hpp"
#include "engine/sdl/sdl_frontend.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/sdl_system.hpp"

namespace engine {

int RunProgram(int argc, char** argv, const ProgramInfo& info, GameSetup setup) {
    MapLargeBlocksApart();
    // Standard output carries the script's state and list lines; the log keeps off it.
    spdlog::set_default_logger(spdlog::stderr_color_mt(info.logName));

    const OptionsResult parsed = parseOptions(argc, argv);
    const char* program = argc > 0 ? argv[0] : info.logName;
    if (!parsed.ok()) {
        std::cerr << program << ": " << parsed.error << "\n" << usageText(program);
        return 2;
    }
    const AppOptions& options = parsed.options;
    // A game started from a launcher has no terminal: its log goes to a file as well. Scripted
    // headless runs keep to standard error.
    if (!options.headless && !options.showHelp && !options.showVersion)
        addLogFile(logDir(info.logName), info.logName);
    if (options.showHelp) {
        std::cout << usageText(program);
        return 0;
    }
    if (options.showVersion) {
        std::cout << info.title << " " << info.version << "\n";
        return 0;
    }

    // Outlives everything below that uses SDL.
    const SdlSystem sdl;
    // Headless screenshots are drawn by the same code as the window, onto a surface.
    auto offscreen = std::make_shared<OffscreenRenderer>();
    std::unique_ptr<Frontend> frontend;
    if (options.headless) {
        frontend = std::make_unique<HeadlessFrontend>(
            options.dt, [offscreen](World& world, const std::filesystem::path& file) {
                return offscreen->screenshot(world, file);
            });
    } else {
        std::string error;
        frontend = SdlFrontend::create(options, error);
        if (!frontend) {
            std::cerr << program << ": " << error << " (try --headless)\n";
            return 1;
        }
    }

    Driver driver(options, *frontend, std::move(setup));
    return driver.run(std::cin, std::cout, std::cerr);
}

}  // namespace engine
