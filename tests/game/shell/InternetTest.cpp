// Internet status: the probe's verdicts, the periodic check and its popup, the internet time.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "game/shell/Internet.hpp"
#include "game/shell/NoInternet.hpp"
#include "game/shell/TimeManager.hpp"
#include "tests/game/GameFlowTest.hpp"
#include "tests/support/LocalHttpServer.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/SourceTree.hpp"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using game::Internet;
using game::TimeManager;

// Runs a probe on a component of a bare world and counts the frames to its verdict.
struct ProbeRun {
    Internet::STATUS status;
    // Frames stepped until the verdict divided by 60, so 180 frames read as 3.0. It is counted
    // from steps, not from the wall clock.
    float seconds;
};
// Runs the check as a routine and steps the world until the status leaves `checking`. The
// network's state comes from the replaced `reachable` hook. The cap of 1000 frames ends a probe
// that never decides; its status is then still `checking`, which fails the caller's comparison.
ProbeRun RunProbe(bool network) {
    engine::World world;
    world.app().reachable = [network] { return network; };
    auto probe = std::make_shared<Internet>();
    engine::GameObject& o = world.createObject("Runner");
    // An empty component is enough: it is only there because a routine has to be started on one.
    struct Runner : engine::ComponentT<Runner> {};
    Runner& runner = o.addComponent<Runner>();
    runner.StartRoutine(Internet::IeChecking(probe, world));
    int frames = 0;
    while (probe->eSTATUS == Internet::STATUS::checking && frames < 1000) {
        world.step();
        ++frames;
    }
    return {probe->eSTATUS, frames / 60.0f};
}

TEST(InternetTest, AProbeAnswersAtOnceOnlineAndAfterThreeTestsOffline) {
    const ProbeRun online = RunProbe(true);
    EXPECT_EQ(online.status, Internet::STATUS::ready);
    EXPECT_LT(online.seconds, 0.05f);
    const ProbeRun offline = RunProbe(false);
    EXPECT_EQ(offline.status, Internet::STATUS::no_internet);
    EXPECT_NEAR(offline.seconds, 3.0f, 0.05f);
}

class InternetFlows : public oldhouse_test::GameFlowTest {
  protected:
    InternetFlows() : GameFlowTest(oldhouse_test::sourcePath("tests/game/shell/flows")) {}
};

TEST_F(InternetFlows, OfflineThePopupBlocksPlayUntilACheckFindsTheNetwork) {
    Run("offline");
    // The pointer is used again after the second script, so `back_online` has to go on in the same
    // world; a relaunch between the two would leave it dangling.
    game::NoInternet* popup = driver->world().findObjectOfType<game::NoInternet>(true);
    ASSERT_NE(popup, nullptr);
    // Pressed while offline: after its three tests the first message is back, and there is
    // still no way out but the check button.
    EXPECT_EQ(popup->txtContent->text, game::NoInternet::kOffline);
    EXPECT_FALSE(popup->buBack->gameObject().activeSelf());
    Run("back_online");
    EXPECT_EQ(popup->txtContent->text, game::NoInternet::kRestored);
}

// What the world-time service may answer, and what the game makes of it.
TEST(TimeManagerTest, AnswersGiveTheDateAndBadOnesAreIgnored) {
    struct Case {
        const char* name;
        std::string body;
        bool read;
        int year, month, day;
        // A fragment that the error must contain, not the whole message, so the words around it
        // are free to change.
        const char* reason;
    };
    // The bad rows fail at different depths. "Sunday 2025-03-09" holds a date, but not at the
    // start; month 13 has the right shape and fails only against the calendar; the 5000 nested
    // arrays are well-formed JSON, so it is their depth that gets them refused.
    const Case cases[] = {
        {"full answer", R"({"datetime":"2025-03-09T14:05:00.123+01:00","unixtime":1})", true, 2025,
         3, 9, ""},
        {"date only", R"({"datetime":"1999-12-31"})", true, 1999, 12, 31, ""},
        {"not JSON", "<html>busy</html>", false, 0, 0, 0, "not JSON"},
        {"no datetime", R"({"time":"2025-03-09"})", false, 0, 0, 0, "no \"datetime\""},
        {"datetime not text", R"({"datetime":20250309})", false, 0, 0, 0, "no \"datetime\""},
        {"array", R"(["2025-03-09"])", false, 0, 0, 0, "no \"datetime\""},
        {"no leading date", R"({"datetime":"Sunday 2025-03-09"})", false, 0, 0, 0,
         "does not begin with a date"},
        {"short year", R"({"datetime":"25-03-09"})", false, 0, 0, 0, "does not begin with a date"},
        {"month 13", R"({"datetime":"2025-13-09"})", false, 0, 0, 0, "not a day of the calendar"},
        {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), false, 0, 0, 0,
         "levels deep"},
    };
    for (const Case& c : cases) {
        TimeManager::TimeData data;
        // A known date is read in first, so that a refused answer can be shown to leave both the
        // text and the parsed year as they were.
        data.datetime = "2020-01-01";
        data.Init();
        std::string error;
        EXPECT_EQ(TimeManager::ReadAnswer(c.body, data, error), c.read) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        if (c.read) {
            EXPECT_EQ(data.iYear, c.year) << c.name;
            EXPECT_EQ(data.iMouth, c.month) << c.name;
            EXPECT_EQ(data.iDay, c.day) << c.name;
        } else {
            EXPECT_EQ(data.datetime, "2020-01-01") << c.name;
            EXPECT_EQ(data.iYear, 2020) << c.name;
        }
    }
}

// The whole query against a real server: a good answer is taken, a bad one or an error
// status keeps the date and says why in the log.
TEST(TimeManagerTest, TheQueryAsksTheServiceFromTheEnvironment) {
    oldhouse_test::LocalHttpServer server;
    server.serve("/good", R"({"datetime":"2025-03-09T10:00:00+00:00"})");
    server.serve("/nodate", R"({"datetime":"soon"})");
    server.serve("/down", "busy", 503, "text/plain");
    struct Case {
        const char* path;
        // The record starts at 2020-01-01, so 9 means that the answer was taken and 1 that the old
        // date was kept.
        int day;
        const char* log;
    };
    const Case cases[] = {{"/good", 9, ""},
                          {"/nodate", 1, "does not begin with a date"},
                          {"/down", 1, "HTTP status 503"}};
    for (const Case& c : cases) {
        // Set before the component is made and asked for its address, and for this pass only, so
        // each case queries its own path.
        oldhouse_test::ScopedEnv env("OLDHOUSE_TIME_URL", server.url(c.path));
        // A new capture for each case keeps a message from an earlier answer from satisfying this
        // one.
        oldhouse_test::LogCapture log;
        engine::World world;
        TimeManager& time = world.createObject("Time").addComponent<TimeManager>();
        time.CURRENT_TIME.datetime = "2020-01-01";
        time.CURRENT_TIME.Init();
        EXPECT_EQ(time.Url(), server.url(c.path));
        time.Init();
        // The answer comes from a real server, so each step also sleeps a millisecond to give it
        // time. At least two frames run even if no fetch shows as under way yet, and 2000 passes
        // bound the wait if none ever ends.
        for (int i = 0; i < 2000 && (time.IsFetching() || i < 2); ++i) {
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(time.CURRENT_TIME.iDay, c.day) << c.path;
        EXPECT_TRUE(log.contains(c.log)) << c.path << ": " << log.text();
    }
    // The good path is asked for in one case only, so a count of one shows that a single `Init`
    // sends a single request.
    EXPECT_EQ(server.count("/good"), 1u);
}

}  // namespace
}  // namespace shell_test
