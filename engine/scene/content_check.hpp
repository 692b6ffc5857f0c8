#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/scene/problems.hpp"
#include "engine/scene/scene_loader.hpp"

namespace engine {

struct ContentCheck {
    std::size_t files = 0;  // files checked
    Problems problems;      // files named relative to the content folder
};

// Loads every content file at or below each path without running anything: scenes
// (*.scene.json) are prepared in full, templates (*.template.json) checked on their own,
// other *.json files read as data assets, pictures, sounds, fonts and .txt files decoded.
// Other files are skipped. Paths must lie inside the loader's content folder.
ContentCheck checkContent(SceneLoader& loader, const std::vector<std::filesystem::path>& paths);

}  // namespace engine
