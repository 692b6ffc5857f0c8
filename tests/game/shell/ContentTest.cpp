/*
 * Registers the game's types, gathers scene files and content folders under the asset root, and
 * runs the engine's content check over them, turning each reported problem into a test failure of
 * its own.
 */
#include <gtest/gtest.h>

#include "engine/scene/assets.hpp"
#include "engine/scene/content_check.hpp"
#include "game/registry/RegisterGameTypes.hpp"

namespace shell_test {
namespace {

// The shell's scenes, templates, store records, texts, pictures and sounds all load.
TEST(ShellContent, LoadsWithoutProblems) {
    engine::TypeRegistry registry;
    game::RegisterGameTypes(registry);
    engine::Assets assets(registry);
    engine::SceneLoader loader(registry, assets);
    const std::filesystem::path root = assets.root();
    std::vector<std::filesystem::path> paths;
    for (const char* scene : {"Menu", "Story", "Trailer", "Gameplay", "FinalFilm", "TheEnd"})
        paths.push_back(root / "scenes" / (std::string(scene) + ".scene.json"));
    for (const char* folder :
         {"templates/popups", "templates/shell", "stores", "texts", "audio", "art/shell"})
        paths.push_back(root / folder);
    const engine::ContentCheck check = engine::checkContent(loader, paths);
    // More than 40 files must have been looked at; otherwise an empty problem list could just mean
    // that the paths held little to check.
    EXPECT_GT(check.files, 40u);
    for (const auto& p : check.problems.list()) ADD_FAILURE() << p.format();
}

}  // namespace
}  // namespace shell_test
