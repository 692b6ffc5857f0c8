// The Old House: the game in a window, or headless for scripts and tests.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>
#include <memory>

#include "engine/driver/driver.hpp"
#include "engine/driver/options.hpp"
#include "engine/sdl/sdl_frontend.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "game/registry/GameSetup.hpp"

int main(int argc, char** argv) {
    // Standard output carries the script's state and list lines; the log keeps off it.
    spdlog::set_default_logger(spdlog::stderr_color_mt("oldhouse"));

    const engine::OptionsResult parsed = engine::parseOptions(argc, argv);
    const char* program = argc > 0 ? argv[0] : "oldhouse";
    if (!parsed.ok()) {
        std::cerr << program << ": " << parsed.error << "\n" << engine::usageText(program);
        return 2;
    }
    const engine::AppOptions& options = parsed.options;
    if (options.showHelp) {
        std::cout << engine::usageText(program);
        return 0;
    }
    if (options.showVersion) {
        std::cout << "The Old House " << OLDHOUSE_VERSION << "\n";
        return 0;
    }

    std::unique_ptr<engine::Frontend> frontend;
    // Headless screenshots are drawn by the same code as the window, onto a surface.
    auto offscreen = std::make_shared<engine::OffscreenRenderer>();
    if (options.headless) {
        frontend = std::make_unique<engine::HeadlessFrontend>(
            options.dt, [offscreen](engine::World& world, const std::filesystem::path& file) {
                return offscreen->screenshot(world, file);
            });
    } else {
        std::string error;
        frontend = engine::SdlFrontend::create(options, error);
        if (!frontend) {
            std::cerr << program << ": " << error << " (try --headless)\n";
            return 1;
        }
    }

    int status = 0;
    {
        engine::Driver driver(options, *frontend, game::MakeGameSetup());
        status = driver.run(std::cin, std::cout, std::cerr);
    }
    frontend.reset();
    offscreen.reset();
    SDL_Quit();
    return status;
}
