// The authoring command that gives closets their ids, on a content folder of its own.

#include <gtest/gtest.h>

#include "engine/scene/reflect.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/author/Authoring.hpp"

namespace authortest {
namespace {

// A cupboard the player toggles, a gate, a fuse box and a door leaf set at start.
constexpr const char* kScene = R"({"objects": [
  {"name": "cupboard", "components": [{"type": "CabinetWithNothing", "thisCloset": "cl_cupboard"}],
   "children": [{"name": "cl_cupboard", "components": [{"type": "Closet", "strID": "old"}]}]},
  {"name": "gate", "components": [{"type": "MainGate", "thisMainGate": "cl_gate"}],
   "children": [{"name": "cl_gate", "components": [{"type": "Closet"}]}]},
  {"name": "fusebox",
   "components": [{"type": "CabinetWithItemRequirement", "thisCloset": "cl_fusebox"}],
   "children": [{"name": "cl_fusebox", "components": [{"type": "Closet", "strID": "cl_fusebox"}]}]},
  {"name": "door", "components": [{"type": "Door", "thisCloset": "leaf"}],
   "children": [{"name": "leaf", "components": [{"type": "Closet"}]}]}
]})";

// Each test gets a fresh content folder and registry, and Run makes a new Authoring every time, so
// one run can affect the next only through the scene file on disk.
class ClosetIdTest : public ::testing::Test {
  protected:
    ClosetIdTest() { game::RegisterGameTypes(registry); }
    std::string Read(const std::string& path) {
        return oldhouse_test::readText(content.root() / path);
    }
    // With `write` false the command goes through the same steps and fills the same report, but
    // leaves the file alone. "House" stands for scenes/House.scene.json.
    author::Report Run(bool write) {
        return author::Authoring(registry, content.root(), write).AutoSetClosetId({"House"});
    }

    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
};

TEST_F(ClosetIdTest, ToggledClosetsKeepTheirStateByNameAndTheRestKeepNone) {
    content.write("scenes/House.scene.json", kScene);
    const author::Report dry = Run(false);
    ASSERT_TRUE(dry.ok()) << dry.errors.front();
    EXPECT_EQ(dry.changed, std::vector<std::string>{"scenes/House.scene.json"});
    EXPECT_EQ(Read("scenes/House.scene.json"), kScene) << "a check changes nothing";

    ASSERT_TRUE(Run(true).ok());
    const std::string written = Read("scenes/House.scene.json");
    // The cupboard's closet had "old", so its value is replaced. The gate's closet had no strID,
    // so the member is added.
    EXPECT_NE(written.find(R"("strID": "cl_cupboard")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("strID": "cl_gate")"), std::string::npos) << written;
    EXPECT_EQ(written.find(R"("strID": "cl_fusebox")"), std::string::npos)
        << "set from its items at start, it keeps no state: " << written;
    // After the write each strID already equals what the command would set, so no field differs
    // and the scene is not listed as changed.
    EXPECT_TRUE(Run(false).changed.empty()) << "a second run finds nothing to do";
}

TEST_F(ClosetIdTest, TwoKeptClosetsWithOneNameAreAnError) {
    content.write("scenes/House.scene.json", R"({"objects": [
      {"name": "a", "components": [{"type": "CabinetWithNothing", "thisCloset": "cl_box"}],
       "children": [{"name": "cl_box", "components": [{"type": "Closet"}]}]},
      {"name": "b", "components": [{"type": "CabinetWithNothing", "thisCloset": "cl_box"}],
       "children": [{"name": "cl_box", "components": [{"type": "Closet"}]}]}]})");
    // The closets have different paths, /a/cl_box and /b/cl_box, but an id is the bare object
    // name. The first one met takes "cl_box" and only the second is reported, hence exactly one
    // error.
    const author::Report report = Run(false);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("cl_box"), std::string::npos) << report.errors[0];
}

}  // namespace
}  // namespace authortest
