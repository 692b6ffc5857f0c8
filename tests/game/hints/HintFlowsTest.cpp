// End to end: the hints of the house as a new player meets them, driven headless.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "game/hints/Hint.hpp"
#include "tests/game/GameFlowTest.hpp"
#include "tests/support/SourceTree.hpp"

namespace hinttest {
namespace {

class HintFlows : public oldhouse_test::GameFlowTest {
  protected:
    HintFlows() : GameFlowTest(oldhouse_test::sourcePath("tests/game/hints/flows")) {}

    std::string Picture() {
        const game::Hint* popup = driver->world().findObjectOfType<game::Hint>(true);
        if (popup == nullptr || !popup->imaShowingHint) return "(no popup)";
        const engine::Sprite* sprite = popup->imaShowingHint->sprite.get();
        return sprite != nullptr ? sprite->path : "(none)";
    }
};

TEST_F(HintFlows, ANewPlayerBuysTheNotebooksHintAndPagesBackToItAfterARestart) {
    Run("hints");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["popups"], nlohmann::json::array({"hint"}));
    // After the restart the arrow shows the hint bought before.
    EXPECT_EQ(lines[1]["hints_shown"], nlohmann::json::array({"hf_notebook"}));
    EXPECT_EQ(Picture(), "art/hints/hf_notebook.png");
}

}  // namespace
}  // namespace hinttest
