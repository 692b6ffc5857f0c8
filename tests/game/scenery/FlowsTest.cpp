// End to end: the scenery of the shipped house driven headless by the scripts in flows/.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/game/GameFlowTest.hpp"

namespace scenerytest {
namespace {

namespace fs = std::filesystem;

class SceneryFlows : public oldhouse_test::GameFlowTest {
  protected:
    SceneryFlows() : GameFlowTest(fs::path(__FILE__).parent_path() / "flows") {}
};

TEST_F(SceneryFlows, TheOpenStartOfTheWalkthroughKeepsEveryOpenedThingOpenAfterARestart) {
    Run("walkthrough");
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json opened = {{"cl_bread_bin", true},  {"cl_coat_cupboard", true},
                                   {"cl_gate", false},      {"cl_letterbox", true},
                                   {"cl_toy_chest", false}, {"cl_wardrobe", false},
                                   {"cl_workbench", false}};
    EXPECT_EQ(lines[0]["closets"], opened) << lines[0].dump();
    EXPECT_EQ(lines[1]["closets"], opened) << lines[1].dump();
    // A film's end lasts only while the scene runs.
    EXPECT_EQ(lines[1]["films"], nlohmann::json::array());
    EXPECT_EQ(lines[1]["inventory"], lines[0]["inventory"]);
}

}  // namespace
}  // namespace scenerytest
