// The authoring command that stands what a closet shows on its state's object, on a content
// folder of its own.

#include <gtest/gtest.h>

#include "engine/scene/reflect.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/author/Authoring.hpp"

namespace authortest {
namespace {

// A cupboard at (1, 0) whose open state stands at (2, 1) inside it: its shelf is shown open
// but stands elsewhere, and a lamp in another room is switched on with it. The chest comes
// from a template, so its piece is moved by an override.
constexpr const char* kScene = R"({"objects": [
  {"name": "cupboard", "position": [1, 0], "components": [{"type": "Closet",
     "thisOpenStatus": {"objObjectStatus": "open", "objShowing": ["shelf", "/lamp"]},
     "thisClosetatus": {"objObjectStatus": "shut"}}],
   "children": [{"name": "open", "position": [2, 1]}, {"name": "shut"},
                {"name": "shelf", "position": [5, 5, 3]}]},
  {"name": "lamp", "position": [9, 9]},
  {"template": "templates/chest.template.json", "name": "chest", "position": [-3, 0]}
]})";

constexpr const char* kChest = R"({"name": "Chest", "components": [{"type": "Closet",
     "thisOpenStatus": {"objObjectStatus": "lid"},
     "thisClosetatus": {"objObjectStatus": "base", "objShowing": ["coin"]}}],
   "children": [{"name": "lid"}, {"name": "base", "position": [0, -1]},
                {"name": "coin", "position": [0.5, 0.25]}]})";

class HidingPosTest : public ::testing::Test {
  protected:
    HidingPosTest() { game::RegisterGameTypes(registry); }
    std::string Read(const std::string& path) {
        return oldhouse_test::readText(content.root() / path);
    }
    author::Report Run(bool write) {
        return author::Authoring(registry, content.root(), write).ChangeObjHindingPos({"House"});
    }

    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
};

TEST_F(HidingPosTest, AClosetsOwnPiecesStandOnTheirStatesAndWhatItShowsElsewhereStays) {
    content.write("scenes/House.scene.json", kScene);
    content.write("templates/chest.template.json", kChest);
    const author::Report dry = Run(false);
    ASSERT_TRUE(dry.ok()) << dry.errors.front();
    EXPECT_EQ(dry.changed, std::vector<std::string>{"scenes/House.scene.json"});
    EXPECT_EQ(Read("scenes/House.scene.json"), kScene) << "a check changes nothing";

    ASSERT_TRUE(Run(true).ok());
    const std::string written = Read("scenes/House.scene.json");
    // Local to the cupboard at (1, 0): the open state's (2, 1), depth 0.
    EXPECT_NE(written.find(R"("name": "shelf", "position": [2.0,1.0])"), std::string::npos)
        << written;
    EXPECT_NE(written.find(R"("name": "lamp", "position": [9, 9])"), std::string::npos)
        << "another room's lamp stays: " << written;
    EXPECT_NE(written.find(R"("coin": { "position": [0.0,-1.0] })"), std::string::npos)
        << "the template's piece moves by an override: " << written;
    EXPECT_EQ(Read("templates/chest.template.json"), kChest);
    EXPECT_TRUE(Run(false).changed.empty()) << "a second run finds nothing to do";
}

}  // namespace
}  // namespace authortest
