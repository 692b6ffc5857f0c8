#include "engine/web/web_script.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using engine::WebScripts;
using Phase = engine::script::Pointer::Phase;

// A game whose frames are counted: each frame advances its clock by `dt` and the input that
// reached it is kept with the number of the frame it came before.
class CountingGame final : public engine::ScriptHost {
  public:
    struct Input {
        long beforeFrame;
        std::string what;
        float x = 0, y = 0;
    };
    double dt = 0.1;
    long frames = 0;
    double clock = 0;
    std::vector<Input> inputs;
    std::map<std::string, std::pair<float, float>> places;  // screen pixels, origin bottom-left

    std::string step() override {
        ++frames;
        clock += dt;
        return {};
    }
    double gameTime() const override { return clock; }
    double frameSeconds() const override { return 0.1; }
    std::string locate(const std::string& path, float& x, float& y) override {
        const auto it = places.find(path);
        if (it == places.end()) return "no object at " + path;
        x = it->second.first;
        y = it->second.second;
        return {};
    }
    std::map<std::string, engine::Rect> boxes;  // pixels, origin top-left
    std::string box(const std::string& path, engine::Rect& out) override {
        const auto it = boxes.find(path);
        if (it == boxes.end()) return "no object at " + path;
        out = it->second;
        return {};
    }
    void pointer(Phase phase, float x, float y) override {
        const char* what = phase == Phase::Down ? "down" : phase == Phase::Up ? "up" : "move";
        inputs.push_back({frames, what, x, y});
    }
    void key(engine::Key, bool down) override {
        inputs.push_back({frames, down ? "key down" : "key up"});
    }
    void pad(engine::PadButton, bool) override {}
    void pause(bool) override {}
    void network(bool) override {}
    std::string restart() override { return {}; }
    std::string screenshot(const std::string&) override { return {}; }
    nlohmann::json state() override { return {{"frame", frames}}; }
    std::string list(const std::string&, nlohmann::ordered_json& out) override {
        out = nlohmann::ordered_json::array();
        return {};
    }
};

struct Finished {
    std::uint32_t id;
    std::string printed;
    std::string error;
};

class WebScriptTest : public ::testing::Test {
  protected:
    CountingGame game;
    std::vector<Finished> finished;
    // A 100-pixel-high screen: page y = 100 - screen y.
    WebScripts scripts{
        game, [] { return 100.0f; },
        [this](std::uint32_t id, const std::string& printed, const std::string& error) {
            finished.push_back({id, printed, error});
        }};

    // Runs animation frames until the scripts are through (or a bound is reached).
    long runUntilIdle(long bound = 1000) {
        long n = 0;
        while (!scripts.idle() && n < bound) {
            scripts.frame();
            ++n;
        }
        return n;
    }
};

TEST_F(WebScriptTest, EachAnimationFrameRunsOneGameFrameWithOrWithoutAScript) {
    scripts.frame();
    scripts.frame();
    EXPECT_EQ(game.frames, 2);
    scripts.add(1, "frames 3\nstate\n");
    runUntilIdle();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].error, "");
    // The state is read after the three frames the script asked for, not when it arrived.
    EXPECT_EQ(finished[0].printed, "{\"frame\":5}\n");
    EXPECT_EQ(game.frames, 5);
}

TEST_F(WebScriptTest, TapPressesAndReleasesOverTwoFramesAtThePlaceLocated) {
    game.places["/Button"] = {30, 70};
    scripts.add(7, "tap /Button\nstate");
    runUntilIdle();
    ASSERT_EQ(game.inputs.size(), 2u);
    EXPECT_EQ(game.inputs[0].what, "down");
    EXPECT_EQ(game.inputs[0].beforeFrame, 0);
    EXPECT_EQ(game.inputs[1].what, "up");
    EXPECT_EQ(game.inputs[1].beforeFrame, 1);
    // Located and pressed in the same screen pixels, whatever the page's origin.
    EXPECT_FLOAT_EQ(game.inputs[0].x, 30);
    EXPECT_FLOAT_EQ(game.inputs[0].y, 70);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, 7u);
    EXPECT_EQ(finished[0].printed, "{\"frame\":2}\n");
}

TEST_F(WebScriptTest, LocatePrintsTheGamesBoxFromTheTopLeftUnturned) {
    game.boxes["/Button"] = engine::Rect(10, 20, 30, 40);
    scripts.add(1, "locate /Button\nlocate /Missing");
    runUntilIdle();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].printed, "{\"x\":10.0,\"y\":20.0,\"w\":30.0,\"h\":40.0}\n");
    EXPECT_EQ(finished[0].error, "run:2: no object at /Missing");
}

TEST_F(WebScriptTest, PointerCommandsTakePagePixelsFromTheTopLeft) {
    scripts.add(1, "down 5 20\nframes 1\nup 5 20");
    runUntilIdle();
    ASSERT_EQ(game.inputs.size(), 2u);
    EXPECT_FLOAT_EQ(game.inputs[0].x, 5);
    EXPECT_FLOAT_EQ(game.inputs[0].y, 80);
    EXPECT_EQ(game.inputs[0].beforeFrame, 0);
    EXPECT_EQ(game.inputs[1].beforeFrame, 1);
}

TEST_F(WebScriptTest, WaitRunsFramesUntilTheGameClockGetsThere) {
    scripts.add(1, "wait 0.5\nstate");
    runUntilIdle();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].error, "");
    EXPECT_EQ(finished[0].printed, "{\"frame\":5}\n");
}

TEST_F(WebScriptTest, AStoppedClockEndsAWaitWithAnError) {
    game.dt = 0;
    scripts.add(1, "wait 1");
    EXPECT_LT(runUntilIdle(), 1000);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_NE(finished[0].error.find("game time stopped"), std::string::npos) << finished[0].error;
}

TEST_F(WebScriptTest, AnErrorStopsItsScriptAtItsLineAndTheNextScriptStillRuns) {
    scripts.add(1, "state\ntap /Missing\nstate");
    scripts.add(2, "bogus words");
    scripts.add(3, "frames 1\nstate");
    runUntilIdle();
    ASSERT_EQ(finished.size(), 3u);
    EXPECT_EQ(finished[0].printed, "{\"frame\":0}\n");
    EXPECT_EQ(finished[0].error, "run:2: no object at /Missing");
    EXPECT_EQ(finished[1].id, 2u);
    EXPECT_EQ(finished[1].error.rfind("run:1: ", 0), 0u) << finished[1].error;
    EXPECT_EQ(finished[2].error, "");
    EXPECT_EQ(finished[2].printed, "{\"frame\":1}\n");
}

TEST_F(WebScriptTest, KeyPressesSpanTwoFrames) {
    scripts.add(1, "key press Space\n# a comment\n\nstate");
    runUntilIdle();
    ASSERT_EQ(game.inputs.size(), 2u);
    EXPECT_EQ(game.inputs[0].beforeFrame, 0);
    EXPECT_EQ(game.inputs[1].what, "key up");
    EXPECT_EQ(game.inputs[1].beforeFrame, 1);
    EXPECT_EQ(finished.at(0).printed, "{\"frame\":2}\n");
}

}  // namespace
