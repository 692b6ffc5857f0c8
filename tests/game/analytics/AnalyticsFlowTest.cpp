// Analytics in the game as it ships: a local collector named by OLDHOUSE_ANALYTICS_URL
// receives the events of a walk through the house and of the final film.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/puzzles/Password.hpp"
#include "game/shell/TheUIManager.hpp"
#include "tests/game/GameFlowTest.hpp"
#include "tests/support/LocalCollector.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/SourceTree.hpp"

namespace analytics_test {
namespace {

class AnalyticsFlows : public oldhouse_test::GameFlowTest {
  protected:
    AnalyticsFlows()
        : GameFlowTest(oldhouse_test::sourcePath("tests/game/exploration/flows"), "debug") {
        // The walk opens locked rooms through the map, which debug mode allows.
        // The managers read the address when they are made: launch again with it set.
        driver->restart();
    }
    // Frames until the collector has everything, as the game would run on.
    void Deliver() {
        for (int i = 0; i < 3000; ++i) {
            const auto* analytics = game::TheAnalyticsManager::GetInstance();
            if (analytics == nullptr || analytics->Queued() == 0) return;
            driver->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    oldhouse_test::LocalCollector collector;
    oldhouse_test::ScopedEnv env{"OLDHOUSE_ANALYTICS_URL", collector.url()};
};

std::vector<std::string> Strings(const nlohmann::json& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s.get<std::string>());
    return out;
}

TEST_F(AnalyticsFlows, EveryRoomEnteredIsReportedAsItHappens) {
    Run("walk");
    ASSERT_EQ(lines.size(), 2u);
    // The record keeps each room once, in the order first entered.
    const std::vector<std::string> rooms = Strings(lines[0]["rooms_entered"]);
    EXPECT_GT(rooms.size(), 10u);
    Deliver();
    // The collector hears every entry: after the restart the room the game starts in is
    // entered, and reported, once more.
    const std::vector<std::string> reported = collector.values("room_unlock", "room");
    std::vector<std::string> firstTimes;
    for (const std::string& room : reported)
        if (std::find(firstTimes.begin(), firstTimes.end(), room) == firstTimes.end())
            firstTimes.push_back(room);
    EXPECT_EQ(firstTimes, rooms);
    EXPECT_GT(reported.size(), rooms.size());
    EXPECT_EQ(Strings(driver->state()["rooms_entered"]), rooms);
    EXPECT_EQ(driver->state()["analytics_queued"], 0);
}

TEST_F(AnalyticsFlows, TheFinalFilmReportsTheEndOfTheGame) {
    driver->step();
    game::TheUIManager::GetInstance()->SCENE_MANAGER.OpenScene(
        game::TheUIManager::MySceneManager::SCENE::FinalFilm);
    for (int i = 0; i < 180; ++i) driver->step();
    Deliver();
    EXPECT_EQ(collector.values("finish_game", "game"), (std::vector<std::string>{"finish"}));
}

// Puzzles report skips through the hook the game's set-up installs.
TEST_F(AnalyticsFlows, SkipsReachTheCollectorWithTheirIds) {
    driver->step();
    ASSERT_TRUE(game::Password::LogPuzzleSkip);
    game::Password::LogPuzzleSkip("p_clock_hands");
    Deliver();
    EXPECT_EQ(collector.values("puzzle_skip", "skip"), (std::vector<std::string>{"p_clock_hands"}));
}

// Hints bought in the popup are reported with the bought hint's id, also by the purchase that
// moves the offer on to another hint.
TEST_F(AnalyticsFlows, EachHintBoughtInThePopupIsReportedWithItsOwnId) {
    std::istringstream script(R"(
wait 3.2
tap /MenuCanvas/SafeArea/NewGame
wait 4.2
tap /StoryCanvas/TextPanel/Next
tap /StoryCanvas/TextPanel/Next
tap /StoryCanvas/TextPanel/Next
tap /StoryCanvas/TextPanel/Next
wait 5
tap @Tutorial.buBack
frames 2
expect hint_offer "hf_notebook"
tap /GameplayUI/Common/Hint
frames 2
tap /TheUIManager/Canvas/Hint/Buy
frames 2
expect hint_offer "hf_notebook"
tap /TheUIManager/Canvas/Hint/Buy
frames 2
expect hint_offer "hf_card_hearts"
)");
    std::ostringstream out, err;
    engine::ScriptRunner runner(*driver, out, err);
    ASSERT_EQ(runner.run(script, "buy_hints"), 0) << err.str();
    Deliver();
    EXPECT_EQ(collector.values("watch_hint", "hint"),
              (std::vector<std::string>{"hf_notebook", "hf_notebook"}));
}

}  // namespace
}  // namespace analytics_test
