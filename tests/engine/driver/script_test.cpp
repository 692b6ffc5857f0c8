#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/driver/script.hpp"

namespace engine {
namespace {

using script::parseLine;

// Records what a script asks of the game, one line per call.
class FakeHost : public ScriptHost {
  public:
    // Calls that change something are logged in the order they arrive; plain queries such as
    // locate and state leave no entry.
    std::vector<std::string> log;
    std::map<std::string, std::pair<float, float>> places;
    nlohmann::json current = nlohmann::json::object();
    double time = 0;
    // A quarter of a second is exact in binary, so repeated additions give exact times and the
    // frame counts expected of wait do not depend on rounding.
    double dt = 0.25;
    // Scales game time but not frameSeconds, so setting it to 0 models a game whose frames go on
    // while its clock stands still.
    double timeScale = 1;
    int steps = 0;

    std::string step() override {
        ++steps;
        time += dt * timeScale;
        current["frame"] = steps;
        log.push_back("step");
        return {};
    }
    double gameTime() const override { return time; }
    double frameSeconds() const override { return dt; }
    std::string locate(const std::string& path, float& x, float& y) override {
        auto it = places.find(path);
        if (it == places.end()) return path + " names nothing";
        x = it->second.first;
        y = it->second.second;
        return {};
    }
    std::string box(const std::string& path, Rect& out) override {
        auto it = places.find(path);
        if (it == places.end()) return path + " names nothing";
        out = Rect(it->second.first - 5, it->second.second - 2, 10, 4);
        return {};
    }
    void pointer(script::Pointer::Phase phase, float x, float y) override {
        const char* name = phase == script::Pointer::Phase::Down   ? "down"
                           : phase == script::Pointer::Phase::Move ? "move"
                                                                   : "up";
        std::ostringstream s;
        s << name << ' ' << x << ' ' << y;
        log.push_back(s.str());
    }
    void key(Key k, bool down) override {
        log.push_back(std::string("key ") + std::string(script::keyName(k)) +
                      (down ? " down" : " up"));
    }
    void pad(PadButton b, bool down) override {
        log.push_back(std::string("pad ") + std::string(script::padName(b)) +
                      (down ? " down" : " up"));
    }
    void pause(bool on) override { log.push_back(on ? "pause on" : "pause off"); }
    void network(bool on) override { log.push_back(on ? "network on" : "network off"); }
    std::string restart() override {
        log.push_back("restart");
        return {};
    }
    std::string screenshot(const std::string& file) override {
        log.push_back("screenshot " + file);
        return {};
    }
    nlohmann::json state() override { return current; }
    std::string list(const std::string& type, nlohmann::ordered_json& out) override {
        if (type != "Button") return "no component type named " + type;
        out.push_back({{"path", "/Canvas/Go"}, {"active", true}, {"visible", true}});
        return {};
    }
};

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A new runner is built for each call, but the host belongs to the caller and keeps its clock, log
// and step count between calls. Tests that run several scripts on one host must reset what they
// count.
Outcome runScript(FakeHost& host, const std::string& text, const std::string& name = "s.txt") {
    std::istringstream in(text);
    std::ostringstream out, err;
    ScriptRunner runner(host, out, err);
    int status = runner.run(in, name);
    return {status, out.str(), err.str()};
}

TEST(ScriptParse, CommandsAndTheirArguments) {
    EXPECT_EQ(std::get<script::Frames>(*parseLine("frames 12").command).count, 12);
    EXPECT_DOUBLE_EQ(std::get<script::Wait>(*parseLine("wait 1.5").command).seconds, 1.5);
    EXPECT_EQ(std::get<script::Tap>(*parseLine("tap @MainCode_Menu.buNewGame").command).path,
              "@MainCode_Menu.buNewGame");
    auto drag = std::get<script::Drag>(*parseLine("drag /A/B /A/C").command);
    EXPECT_EQ(drag.from, "/A/B");
    EXPECT_EQ(drag.to, "/A/C");
    auto move = std::get<script::Pointer>(*parseLine("move 10.5 20").command);
    EXPECT_EQ(move.phase, script::Pointer::Phase::Move);
    EXPECT_FLOAT_EQ(move.x, 10.5f);
    EXPECT_FLOAT_EQ(move.y, 20.0f);
    auto key = std::get<script::KeyAction>(*parseLine("key press escape").command);
    EXPECT_EQ(key.action, script::KeyAction::Action::Press);
    EXPECT_EQ(key.key, Key::Escape);
    EXPECT_FALSE(key.pad.has_value());
    // Every key and pad button a script can name comes back under its own name.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i) {
        const auto k = static_cast<Key>(i);
        auto parsed = parseLine("key down " + std::string(script::keyName(k)));
        ASSERT_TRUE(parsed.command) << parsed.error;
        EXPECT_EQ(std::get<script::KeyAction>(*parsed.command).key, k);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(PadButton::Count); ++i) {
        const auto b = static_cast<PadButton>(i);
        auto parsed = parseLine("pad up " + std::string(script::padName(b)));
        ASSERT_TRUE(parsed.command) << parsed.error;
        EXPECT_EQ(std::get<script::KeyAction>(*parsed.command).pad, b);
    }
    EXPECT_TRUE(std::get<script::Pause>(*parseLine("pause on").command).on);
    EXPECT_EQ(std::get<script::List>(*parseLine("list Room").command).type, "Room");
    EXPECT_EQ(std::get<script::Locate>(*parseLine("locate \"/A B/C\"").command).path, "/A B/C");
}

TEST(ScriptParse, BlanksCommentsAndQuotes) {
    // A blank or comment line gives neither a command nor an error. A caller must therefore look
    // at the error too, since a missing command alone does not mean a mistake.
    EXPECT_FALSE(parseLine("").command);
    EXPECT_FALSE(parseLine("   # a comment").command);
    EXPECT_TRUE(parseLine("   # a comment").error.empty());
    EXPECT_EQ(std::get<script::Frames>(*parseLine("frames 3 # then stop").command).count, 3);
    // Quotes keep blanks and '#' inside one word.
    EXPECT_EQ(std::get<script::Tap>(*parseLine(R"(tap "/Canvas/New Game #1")").command).path,
              "/Canvas/New Game #1");
    EXPECT_EQ(parseLine(R"(tap "/Canvas/open)").error, "unclosed quote");
}

TEST(ScriptParse, ExpectTakesTheRestOfTheLineAsJson) {
    struct Case {
        const char* line;
        nlohmann::json value;
    };
    // The '#' after the array starts a comment, while the one inside "#red" belongs to the JSON
    // string, so the line cannot simply be cut at the first '#'. On the C++ side, a braced list of
    // two plain strings builds a JSON array, and the doubly braced pair builds an object.
    const std::vector<Case> cases = {
        {"expect gold 49", 49},
        {R"(expect room "hall")", "hall"},
        {R"(expect scenes ["Menu", "Gameplay"]  # both)", {"Menu", "Gameplay"}},
        {R"(expect tag "#red")", "#red"},
        {R"(expect flags {"a": true})", {{"a", true}}},
        {"expect nothing null", nullptr},
    };
    for (const Case& c : cases) {
        script::ParsedLine p = parseLine(c.line);
        ASSERT_TRUE(p.command) << c.line << ": " << p.error;
        EXPECT_EQ(std::get<script::Expect>(*p.command).value, c.value) << c.line;
    }
    EXPECT_NE(parseLine("expect gold {").error.find("not a JSON value"), std::string::npos);
}

TEST(ScriptParse, MistakesNameTheCommandsForm) {
    struct Case {
        std::string line;
        const char* mentions;
    };
    const std::vector<Case> cases = {
        {"jump 3", "unknown command 'jump'"},
        {"frames", "usage: frames"},
        {"frames -1", "usage: frames"},
        {"frames ten", "usage: frames"},
        {"frames 1000001", "usage: frames N (0 to 1000000)"},
        {"frames 9223372036854775807", "usage: frames"},
        {"wait", "usage: wait"},
        {"wait 1e308", "usage: wait SECONDS (0 to 3600)"},
        {"wait 1e9", "usage: wait"},
        {"wait 3600.5", "usage: wait"},
        {"down 1e308 0", "usage: down"},
        {"move 0 -2e6", "usage: move"},
        {"tap", "usage: tap"},
        {"locate /A /B", "usage: locate PATH"},
        {"drag /A", "usage: drag"},
        {"down 1", "usage: down"},
        {"key hold A", "usage: key"},
        {"key press Q", "unknown key 'Q'"},
        {"pad press Return", "unknown pad button 'Return'"},
        {"pad hold A", "usage: pad"},
        {"pause maybe", "usage: pause"},
        {"network maybe", "usage: network"},
        {"network", "usage: network"},
        {"restart now", "usage: restart"},
        {"expect gold", "usage: expect"},
        {"expect gold " + std::string(100000, '[') + std::string(100000, ']'),
         "not a JSON value: nested more than 256 levels deep"},
    };
    for (const Case& c : cases) {
        script::ParsedLine p = parseLine(c.line);
        EXPECT_FALSE(p.command) << c.line.substr(0, 40);
        EXPECT_NE(p.error.find(c.mentions), std::string::npos)
            << c.line.substr(0, 40) << " -> " << p.error;
    }
}

TEST(ScriptJson, NumbersMatchWithinTolerance) {
    using nlohmann::json;
    // A difference of 0.00000001 is tolerated and one of 0.02 is not. Integers and floating-point
    // numbers compare by value, but the string "1" is not the number 1.
    EXPECT_TRUE(script::jsonMatches(json(0.99999999), json(1)));
    EXPECT_TRUE(script::jsonMatches(json(3), json(3.0)));
    EXPECT_FALSE(script::jsonMatches(json(0.98), json(1)));
    EXPECT_FALSE(script::jsonMatches(json(2), json(3)));
    EXPECT_FALSE(script::jsonMatches(json("1"), json(1)));
    EXPECT_TRUE(
        script::jsonMatches(json{{"t", 0.5000000001}, {"n", "x"}}, json{{"n", "x"}, {"t", 0.5}}));
    // The tolerance does not extend to shape: a key missing from the actual value, or an array of
    // another length, is a mismatch.
    EXPECT_FALSE(script::jsonMatches(json{{"t", 0.5}}, json{{"t", 0.5}, {"u", 1}}));
    EXPECT_FALSE(script::jsonMatches(json::array({1, 2}), json::array({1, 2, 3})));
}

TEST(ScriptRun, TapPressesAtTheCentreAndReleasesOneFrameLater) {
    FakeHost host;
    host.places["/Canvas/Go"] = {640, 100};
    Outcome r = runScript(host, "tap /Canvas/Go\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The frame between press and release lets the game see the pointer held down, and the frame
    // after the release lets it react before the next command runs.
    EXPECT_EQ(host.log, (std::vector<std::string>{"down 640 100", "step", "up 640 100", "step"}));
}

TEST(ScriptRun, DragMovesOverSeveralFramesFromOneObjectToTheOther) {
    FakeHost host;
    host.places["/A"] = {0, 0};
    host.places["/B"] = {100, 50};
    Outcome r = runScript(host, "drag /A /B\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Guards the front, back and second-to-last lookups below, which need a log with entries in
    // it.
    ASSERT_FALSE(host.log.empty());
    EXPECT_EQ(host.log.front(), "down 0 0");
    EXPECT_EQ(host.log[host.log.size() - 2], "up 100 50");
    EXPECT_EQ(host.log.back(), "step");
    std::vector<std::string> moves;
    for (const std::string& l : host.log)
        if (l.starts_with("move")) moves.push_back(l);
    // Moves are spread evenly and end exactly on the target: the first lands at 10 5, a tenth of
    // the way from 0 0 to 100 50, and the last at 100 50 itself.
    ASSERT_EQ(moves.size(), static_cast<std::size_t>(ScriptRunner::kDragMoveFrames));
    EXPECT_EQ(moves.front(), "move 10 5");
    EXPECT_EQ(moves.back(), "move 100 50");
    // There are two frames more than there are moves; one of them follows the release.
    EXPECT_EQ(host.steps, ScriptRunner::kDragMoveFrames + 2);
}

TEST(ScriptRun, KeysPointerPauseAndScreenshotReachTheHost) {
    FakeHost host;
    Outcome r =
        runScript(host,
                  "key down A\nkey up A\nkey press Space\npad press Start\ndown 1 2\nup 3 4\n"
                  "pause on\npause off\nnetwork off\nnetwork on\nscreenshot shot.png\nrestart\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(host.log, (std::vector<std::string>{"key A down", "key A up", "key Space down",
                                                  "step", "key Space up", "step", "pad Start down",
                                                  "step", "pad Start up", "step", "down 1 2",
                                                  "up 3 4", "pause on", "pause off", "network off",
                                                  "network on", "screenshot shot.png", "restart"}));
}

TEST(ScriptRun, WaitRunsFramesUntilThatMuchGameTimePassed) {
    FakeHost host;  // 0.25 s per frame
    EXPECT_EQ(runScript(host, "wait 1\n").status, 0);
    // Four frames of 0.25 s make exactly 1 s, so the wait ends as soon as the time is reached,
    // without an extra frame.
    EXPECT_EQ(host.steps, 4);
    host.steps = 0;
    EXPECT_EQ(runScript(host, "wait 0.3\n").status, 0);
    // One frame gives 0.25 s, short of 0.3, so a second is needed. The host's clock already stands
    // at 1 s here, which shows that the wait is measured from its own start and not from zero.
    EXPECT_EQ(host.steps, 2);
    host.steps = 0;
    EXPECT_EQ(runScript(host, "wait 0\n").status, 0);
    // A wait of nothing is already over and must not cost a frame.
    EXPECT_EQ(host.steps, 0);
}

TEST(ScriptRun, WaitGivesUpWhenGameTimeIsStopped) {
    FakeHost host;
    // Each step now adds 0.25 * 0 = 0 to the clock, so a loop that only compared game time would
    // run forever. The runner has to notice this and fail.
    host.timeScale = 0;
    Outcome r = runScript(host, "wait 2\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("s.txt:1: game time stopped"), std::string::npos) << r.err;
}

TEST(ScriptRun, StateAndListPrintOneJsonLineEach) {
    FakeHost host;
    Outcome r = runScript(host, "frames 2\nstate\nlist Button\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string first, second, extra;
    std::getline(lines, first);
    std::getline(lines, second);
    // A third read must fail, proving that the output has exactly two lines and that neither JSON
    // value was spread over several.
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_EQ(nlohmann::json::parse(first), (nlohmann::json{{"frame", 2}}));
    EXPECT_EQ(nlohmann::json::parse(second)[0]["path"], "/Canvas/Go");
}

TEST(ScriptRun, AFailedExpectationStopsAtItsLineWithBothValues) {
    FakeHost host;
    Outcome r = runScript(host,
                          "# frames first\n"
                          "frames 3\n"
                          "expect frame 3\n"
                          "\n"
                          "expect frame 4\n"
                          "frames 100\n",
                          "flow.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "flow.txt:5: expect frame: expected 4, got 3\n");
    EXPECT_EQ(host.steps, 3);  // nothing after the failed line ran
}

TEST(ScriptRun, AMissingKeyReadsAsNull) {
    FakeHost host;
    // The host's state starts as an empty object, so "gold" is absent. Comparing it as null lets a
    // script check that a value is not there, and gives the message below something to print.
    EXPECT_EQ(runScript(host, "expect gold null\n").status, 0);
    Outcome r = runScript(host, "expect gold 5\n");
    EXPECT_EQ(r.err, "s.txt:1: expect gold: expected 5, got null\n");
}

TEST(ScriptRun, ErrorsNameTheScriptAndLine) {
    struct Case {
        std::string text;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"frames 1\nfly\n", "s.txt:2: unknown command 'fly'\n"},
        // A line with no end (a script read from a device, say) stops at the limit.
        {"frames 1\n" + std::string(script::kMaxLineBytes + 1, '\0'),
         "s.txt:2: the line is longer than 65536 bytes\n"},
        {"frames 1\n" + std::string(script::kMaxLineBytes, ' ') + "\nfly\n",
         "s.txt:3: unknown command 'fly'\n"},
        {"tap /Nowhere\n", "s.txt:1: /Nowhere names nothing\n"},
        {"frames 1\ndrag /Nowhere /Else\n", "s.txt:2: /Nowhere names nothing\n"},
        {"list Sprocket\n", "s.txt:1: no component type named Sprocket\n"},
    };
    for (const Case& c : cases) {
        FakeHost host;
        Outcome r = runScript(host, c.text);
        EXPECT_EQ(r.status, 1) << c.text;
        EXPECT_EQ(r.err, c.err) << c.text;
    }
}

TEST(ScriptRun, ReachingTheEndExitsZero) {
    FakeHost host;
    Outcome r = runScript(host, "frames 2\n# done\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.empty());
    EXPECT_EQ(host.steps, 2);
}

}  // namespace
}  // namespace engine
