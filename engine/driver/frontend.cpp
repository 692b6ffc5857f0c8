#include "engine/driver/frontend.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/world.hpp"

namespace engine {

void HeadlessFrontend::attach(World& world) {
    // The game's own screenshot call draws the world as it stands, offscreen.
    world.app().screenshot = [this, &world](const std::string& file) {
        std::string error = screenshot(world, file);
        if (!error.empty()) spdlog::error("screenshot {}: {}", file, error);
        return error.empty();
    };
}

void HeadlessFrontend::detach(World& world) {
    world.app().screenshot = nullptr;
}

}  // namespace engine
