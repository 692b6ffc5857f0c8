#include "engine/platform/data_dir.hpp"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

std::mutex g_mutex;
std::filesystem::path g_override;
std::filesystem::path g_created;  // the folder already made, so we only try once per folder

const char* non_empty_env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path defaultDataDir() {
    if (const char* dir = non_empty_env("OLDHOUSE_DATA_DIR")) return dir;
    if (const char* xdg = non_empty_env("XDG_DATA_HOME")) {
        return std::filesystem::path(xdg) / "oldhouse";
    }
    if (const char* home = non_empty_env("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / "oldhouse";
    }
    // No home at all (a bare service account): the working folder is the only sane place.
    return std::filesystem::current_path() / "oldhouse-data";
}

std::filesystem::path dataDir() {
    std::lock_guard lock(g_mutex);
    std::filesystem::path dir = g_override.empty() ? defaultDataDir() : g_override;
    if (dir != g_created) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            spdlog::warn("cannot create the data folder {}: {}", dir.string(), ec.message());
        } else {
            g_created = dir;
        }
    }
    return dir;
}

void setDataDir(const std::filesystem::path& dir) {
    std::lock_guard lock(g_mutex);
    g_override = dir;
}

}  // namespace engine
