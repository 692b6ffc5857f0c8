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

    const game::Hint* Popup() { return driver->world().findObjectOfType<game::Hint>(true); }
};

TEST_F(HintFlows, ANewPlayerBuysTheNotebooksNudgeAndPagesBackToItAfterARestart) {
    Run("hints");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["popups"], nlohmann::json::array({"hint"}));
    // After the restart the arrow shows the nudge bought before, in words.
    EXPECT_EQ(lines[1]["hints_shown"], nlohmann::json::array({"hf_notebook"}));
    const game::Hint* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->SHOWN_HINT(), nullptr);
    EXPECT_EQ(popup->SHOWN_HINT()->strID, "hf_notebook");
    EXPECT_EQ(popup->txtStep->text, popup->SHOWN_HINT()->strNudge);
    EXPECT_FALSE(popup->txtStep->text.empty());
    // The next offer is named before it is bought.
    EXPECT_EQ(popup->txtAbout->text, "Where to find: Hour hand \u2014 a nudge (1 of 2)");
}

}  // namespace
}  // namespace hinttest
