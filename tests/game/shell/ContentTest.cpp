#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/content_check.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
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

namespace shell_test {
namespace {

// At every text size the story's text box stays clear of its Next button, and it grows at
// least as much as the text does, so a page can be read at the size the player chose.
TEST(ShellContent, TheStorysTextBoxGrowsWithTheTextSizeClearOfNext) {
    engine::TypeRegistry registry;
    game::RegisterGameTypes(registry);
    engine::Assets assets(registry);
    engine::SceneLoader loader(registry, assets);
    engine::World world(std::make_unique<engine::FixedStepClock>(1.0 / 60.0));
    world.screen().setSize(1920, 1080);
    engine::Problems problems;
    ASSERT_NE(loader.load(world, "Story", false, problems), nullptr) << problems.format();
    engine::GameObject* text = world.findObject("/StoryCanvas/TextPanel/Text", true);
    engine::GameObject* next = world.findObject("/StoryCanvas/TextPanel/Next", true);
    ASSERT_TRUE(text && next);
    // The page comes up a moment after the picture.
    for (int i = 0; i < 150; ++i) world.step();
    ASSERT_TRUE(text->activeInHierarchy());
    float normal = 0.0f;
    for (const float scale : {1.0f, 1.25f, 1.5f}) {
        SCOPED_TRACE(scale);
        engine::Text::setTextScale(scale);
        world.step();
        const engine::Rect box = engine::PlaceUi(*text).screenRect();
        const engine::Rect button = engine::PlaceUi(*next).screenRect();
        EXPECT_FALSE(box.overlaps(button)) << "the text runs under Next";
        if (scale == 1.0f) normal = box.height;
        EXPECT_GE(box.height, normal * scale - 0.5f);
    }
    engine::Text::setTextScale(1.0f);
}

}  // namespace
}  // namespace shell_test
