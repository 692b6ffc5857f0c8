// The driver over a real world: scenes from a content folder of the test's own, script
// commands reaching objects and buttons, state keys, restart.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/driver/driver.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/scene/reflect.hpp"
#include "tests/support/Media.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

// Asks the app to quit in its third frame.
class Quitter : public ComponentT<Quitter> {
  public:
    int frames = 0;
    void Update() override {
        // Counts its own updates, so a run that ends by itself must stop at frame 3.
        if (++frames == 3) world().app().Quit();
    }
};

// Records what reaches its object.
class Probe : public ComponentT<Probe> {
  public:
    Handle<GameObject> objTarget;
    // The scene text gives this field no value, so a path through it meets an empty reference.
    Handle<GameObject> objEmpty;
    int iTaps = 0;
    int downs = 0, drags = 0, ups = 0, spaces = 0;
    std::vector<bool> pauses;

    void OnTap() override { ++iTaps; }
    void OnPointerDown() override { ++downs; }
    void OnPointerDrag() override { ++drags; }
    void OnPointerUp() override { ++ups; }
    void Update() override {
        // keyDown is true only in the frame in which the press arrives, so a key held for several
        // frames adds one.
        if (world().input().keyDown(Key::Space)) ++spaces;
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    // The names registered here are the ones the scene text and paths such as @Probe.objTarget
    // use. Renaming one means changing both.
    static void Reflect(TypeBuilder<Probe>& t) {
        t.field("objTarget", &Probe::objTarget)
            .field("objEmpty", &Probe::objEmpty)
            .field("iTaps", &Probe::iTaps);
    }
};

// 1280 × 720, 100 pixels to the unit: /Box at (2, 1) is at pixel (840, 460); the button
// /Canvas/Go is 80 × 40 pixels around (140, 70).
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Main Camera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 3.6 }] },
    { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
    { "name": "Box", "position": [2, 1, 0],
      "components": [
        { "type": "BoxCollider2D", "size": [1, 1] },
        { "type": "Probe", "objTarget": "/Canvas/Go" }
      ] },
    { "name": "Hidden", "active": false },
    { "name": "Canvas",
      "components": [{ "type": "Canvas", "uiScaleMode": "ConstantPixelSize" }],
      "children": [
        { "name": "Go",
          "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [140, 70], "sizeDelta": [80, 40] },
            { "type": "Image" },
            { "type": "Button", "onClick": [{ "target": "/Canvas/Shown", "method": "SetActive", "arg": true }] }
          ] },
        { "name": "Shown", "active": false,
          "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [400, 70], "sizeDelta": [80, 40] },
            { "type": "Image" }
          ] }
      ] }
  ]
})";

// For `locate`: the camera is half a unit to the right, so /Picture (a 50 x 20 pixel sprite at
// (-3, -1)) centres on pixel (290, 260) and /Shelf/Jar (a 0.5 x 0.2 collider at (0.5, 0.25)
// under a parent at (1, 2) scaled 2 x 3) is 100 x 60 pixels around (790, 635), origin
// bottom-left. /Far is off screen.
constexpr const char* kBoxesScene = R"({
  "objects": [
    { "name": "Main Camera", "position": [0.5, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 3.6 }] },
    { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
    { "name": "Picture", "position": [-3, -1, 0],
      "components": [{ "type": "SpriteRenderer", "sprite": "art/p.png" }] },
    { "name": "Shelf", "position": [1, 2, 0], "scale": [2, 3, 1],
      "children": [
        { "name": "Jar", "position": [0.5, 0.25, 0],
          "components": [
            { "type": "BoxCollider2D", "size": [0.5, 0.2] },
            { "type": "Probe" }
          ] }
      ] },
    { "name": "Far", "position": [100, 0, 0],
      "components": [{ "type": "BoxCollider2D", "size": [1, 1] }] },
    { "name": "Canvas",
      "components": [{ "type": "Canvas", "uiScaleMode": "ConstantPixelSize" }],
      "children": [
        { "name": "Go",
          "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [140, 70], "sizeDelta": [80, 40] },
            { "type": "Image" },
            { "type": "Button", "onClick": [{ "target": "/Canvas/Shown", "method": "SetActive", "arg": true }] }
          ] },
        { "name": "Shown", "active": false,
          "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [400, 70], "sizeDelta": [80, 40] },
            { "type": "Image" }
          ] }
      ] }
  ]
})";

class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        temp.write("content/scenes/T.scene.json", kScene);
        temp.write("content/scenes/Broken.scene.json", "{ \"objects\": 3 }");
        temp.write("content/scenes/Boxes.scene.json", kBoxesScene);
        temp.writeBytes("content/art/p.png",
                        oldhouse_test::pngOf(50, 20, std::vector<std::uint8_t>(50 * 20 * 4, 255)));
        content.emplace("OLDHOUSE_CONTENT_DIR", (root / "content").string());

        options.headless = true;
        options.dataDir = root / "data";
        setup.firstScene = "T";
        setup.install = [this](Driver& d) {
            d.registry().component<Probe>("Probe");
            d.addStateProvider("taps", [](World& w) -> nlohmann::json {
                Probe* p = w.findObjectOfType<Probe>(true);
                return p ? nlohmann::json(p->iTaps) : nlohmann::json(nullptr);
            });
            ++installs;
        };
        setup.onLaunch = [this](LaunchContext&) { ++launches; };
        setup.onShutdown = [this](World&) { ++shutdowns; };
    }
    void TearDown() override {
        driver.reset();
        setDataDir({});
        content.reset();
    }

    // Builds a driver from the options as they stand now and launches it, replacing any earlier
    // one. Tests that change options do so before this call.
    Driver& start() {
        driver = std::make_unique<Driver>(options, frontend, setup);
        driver->launch();
        return *driver;
    }
    // Looked up on each call and not stored, as a restart builds the scene's objects anew.
    Probe* probe() { return driver->world().findObjectOfType<Probe>(true); }

    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };
    // Runs script text through the driver as --script - would.
    Outcome script(const std::string& text) {
        // Starts a driver only if the test has not done so, so a test can prepare the world first
        // and several scripts can go on in the same one.
        if (!driver) start();
        std::istringstream in(text);
        std::ostringstream out, err;
        ScriptRunner runner(*driver, out, err);
        int status = runner.run(in, "t.script");
        return {status, out.str(), err.str()};
    }

    // Declaration order matters from here on: root refers into temp, the frontend's callback
    // writes to shots, and the driver comes after the options, setup and frontend it is built
    // from, so it is destroyed before them.
    oldhouse_test::TempDir temp{"driver"};
    const std::filesystem::path& root = temp.path();
    std::optional<oldhouse_test::ScopedEnv> content;
    AppOptions options;
    GameSetup setup;
    std::vector<std::string> shots;
    // Stands in for drawing: it records the requested path and returns an empty string, which
    // means no error. Frames last 1/60 s.
    HeadlessFrontend frontend{1.0 / 60.0, [this](World&, const std::filesystem::path& f) {
                                  shots.push_back(f.string());
                                  return std::string();
                              }};
    std::unique_ptr<Driver> driver;
    int installs = 0, launches = 0, shutdowns = 0;
};

TEST_F(DriverTest, LaunchLoadsTheFirstSceneAndStateReportsTheEngineKeys) {
    Outcome r = script("frames 3\nstate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json state = nlohmann::json::parse(r.out);
    EXPECT_EQ(state["frame"], 3);
    // The fixture's clock advances 1/60 s per frame, so three frames make 0.05 s.
    EXPECT_NEAR(state["time"].get<double>(), 3.0 / 60.0, 1e-9);
    EXPECT_EQ(state["scene"], "T");
    EXPECT_EQ(state["scenes"], nlohmann::json::array({"T"}));
    EXPECT_EQ(state["taps"], 0);
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(dataDir(), root / "data");
}

TEST_F(DriverTest, SceneOptionAndABrokenSceneLeaveTheGameRunning) {
    // Overrides setup.firstScene. The launch leaves the world without an active scene, but frames
    // can still be stepped and scripts still run.
    options.scene = "Broken";
    Driver& d = start();
    EXPECT_EQ(d.world().activeScene(), nullptr);
    EXPECT_EQ(script("frames 2\nexpect frame 2\nexpect scene null\n").status, 0);
}

TEST_F(DriverTest, PathsLeadToTheVisualCentreOfObjectsAndElements) {
    start();
    struct Case {
        const char* path;
        float x, y;
    };
    // A plain path names an object, @Type leads to the object that holds such a component, and
    // @Type.field follows a reference. Thus @Probe ends at /Box, while @Probe.objTarget ends at
    // the button.
    const std::vector<Case> cases = {
        {"/Box", 840, 460},   {"/Canvas/Go", 140, 70},
        {"@Probe", 840, 460}, {"@Probe.objTarget", 140, 70},
        {"@Button", 140, 70},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0;
        // An empty string means the path was found and x and y were filled in; otherwise the
        // string is the reason.
        EXPECT_EQ(driver->locate(c.path, x, y), "") << c.path;
        EXPECT_NEAR(x, c.x, 0.5f) << c.path;
        EXPECT_NEAR(y, c.y, 0.5f) << c.path;
    }
}

TEST_F(DriverTest, PathsThatNameNothingSayWhy) {
    start();
    struct Case {
        const char* path;
        const char* mentions;
    };
    // Each row fails for a different reason, from an unknown object to an inactive one, an unknown
    // type, a type with no live component, and a field that is no reference or is empty. The field
    // objTraget is misspelt on purpose. Only part of each message is compared.
    const std::vector<Case> cases = {
        {"/Nowhere", "/Nowhere names nothing"},
        {"/Box/Child", "names nothing"},
        {"/Hidden", "/Hidden is not active"},
        {"/Canvas/Shown", "is not active"},
        {"@Sprocket", "no component type named Sprocket"},
        {"@AudioSource", "no live AudioSource"},
        {"@Camera.orthographicSize", "is not a reference to a scene object"},
        {"@Probe.objEmpty", "names nothing (the reference is empty)"},
        {"@Probe.objTraget", "@Probe.objTraget: "},
        {"Box", "is not a PATH"},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0;
        const std::string error = driver->locate(c.path, x, y);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.path << " -> " << error;
    }
}

TEST_F(DriverTest, LocatePrintsTheBoxInPixelsFromTheTopLeft) {
    options.scene = "Boxes";
    struct Case {
        const char* path;
        const char* line;  // what locate prints, or the error's end
    };
    const std::vector<Case> cases = {
        {"/Picture", R"({"x":265.0,"y":450.0,"w":50.0,"h":20.0})"},
        {"/Canvas/Go", R"({"x":100.0,"y":630.0,"w":80.0,"h":40.0})"},
        {"/Shelf/Jar", R"({"x":740.0,"y":55.0,"w":100.0,"h":60.0})"},
        {"/Nowhere", "t.script:1: /Nowhere names nothing"},
        {"/Far", "t.script:1: /Far is not on screen: no camera or canvas shows it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome r = script(std::string("locate ") + c.path + "\n");
        const bool found = c.line[0] == '{';
        EXPECT_EQ(r.status, found ? 0 : 1);
        EXPECT_EQ(found ? r.out : r.err, c.line + std::string("\n"));
    }
}

TEST_F(DriverTest, APressAtTheCentreOfTheLocatedBoxTapsIt) {
    options.scene = "Boxes";
    for (const char* path : {"/Shelf/Jar", "/Canvas/Go"}) {
        SCOPED_TRACE(path);
        const Outcome located = script(std::string("locate ") + path + "\n");
        ASSERT_EQ(located.status, 0) << located.err;
        const nlohmann::json box = nlohmann::json::parse(located.out);
        // As a page would: the centre, turned back to the driver's rows from the bottom.
        const double x = box["x"].get<double>() + box["w"].get<double>() / 2;
        const double y = 720 - (box["y"].get<double>() + box["h"].get<double>() / 2);
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        const Outcome r = script("down " + at + "\nframes 1\nup " + at + "\nframes 1\n");
        ASSERT_EQ(r.status, 0) << r.err;
    }
    EXPECT_EQ(probe()->iTaps, 1);
    EXPECT_TRUE(driver->world().findObject("/Canvas/Shown", true)->activeInHierarchy());
}

TEST_F(DriverTest, TapsReachObjectsAndButtons) {
    // The tap command steps the frames it needs, so the expect right after it already sees the
    // result. The second tap goes through Probe's reference to the button, which is why Probe's
    // own counts stay at 1.
    Outcome r = script(
        "tap /Box\n"
        "expect taps 1\n"
        "tap @Probe.objTarget\n"
        "list Image\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(probe()->downs, 1);
    EXPECT_EQ(probe()->ups, 1);
    // The button's click showed /Canvas/Shown.
    EXPECT_EQ(r.out, R"([{"path":"/Canvas/Go","active":true,"visible":true},)"
                     R"({"path":"/Canvas/Shown","active":true,"visible":true}])"
                     "\n");
}

TEST_F(DriverTest, ListReportsEveryLiveComponentOfAType) {
    start();
    nlohmann::ordered_json items;
    // The second image is inactive at this point, yet it is listed: live means that it exists, not
    // that it is shown.
    ASSERT_EQ(driver->list("Image", items), "");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]["path"], "/Canvas/Shown");
    EXPECT_EQ(items[1]["active"], false);
    EXPECT_EQ(items[1]["visible"], false);
    // Subtypes count: both images are graphics.
    ASSERT_EQ(driver->list("Graphic", items), "");
    EXPECT_EQ(items.size(), 2u);
    // A collider is live and enabled but draws nothing.
    ASSERT_EQ(driver->list("BoxCollider2D", items), "");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["active"], true);
    EXPECT_EQ(items[0]["visible"], false);
    EXPECT_EQ(driver->list("Sprocket", items), "no component type named Sprocket");
}

TEST_F(DriverTest, DragPressesMovesAndReleases) {
    Outcome r = script("drag /Box /Canvas/Go\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(probe()->downs, 1);
    // A lower bound only, since frames around the moves may report a drag as well.
    EXPECT_GE(probe()->drags, ScriptRunner::kDragMoveFrames);
    // The release goes to the object that was pressed, even though the pointer is over the button
    // by then.
    EXPECT_EQ(probe()->ups, 1);
    EXPECT_EQ(probe()->iTaps, 0);  // released elsewhere
}

TEST_F(DriverTest, PointerAndKeysArriveAsInput) {
    // Pressing and releasing by coordinates in separate frames makes one tap. The key gives two
    // press edges, one from the key press command and one from key down; the three frames it is
    // held add none.
    Outcome r = script(
        "down 840 460\nframes 1\nup 840 460\nframes 1\n"
        "key press Space\nkey down Space\nframes 3\nkey up Space\nframes 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(probe()->iTaps, 1);
    EXPECT_EQ(probe()->spaces, 2);
}

TEST_F(DriverTest, PauseSendsThePauseSteps) {
    Outcome r = script("pause on\nframes 1\npause off\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Comparing the whole list shows that each switch is sent once, in order, and not repeated
    // while paused.
    EXPECT_EQ(probe()->pauses, (std::vector<bool>{true, false}));
}

// A restart throws the world away but keeps the driver. So install ran once, launch ran twice with
// one shutdown between, and frame and tap counts begin at 0 again.
TEST_F(DriverTest, RestartStartsTheGameAnewOnTheSameDataFolder) {
    Outcome r = script(
        "tap /Box\nframes 5\nexpect taps 1\n"
        "restart\n"
        "expect frame 0\nexpect taps 0\nexpect scene \"T\"\n"
        "tap /Box\nexpect taps 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(launches, 2);
    EXPECT_EQ(shutdowns, 1);
    EXPECT_EQ(dataDir(), root / "data");
}

TEST_F(DriverTest, ScreenshotsGoToTheFrontend) {
    EXPECT_EQ(script("screenshot a.png\n").status, 0);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));

    // A frontend without a drawing callback cannot make a picture, so the request must come back
    // with an error text.
    HeadlessFrontend blind(1.0 / 60.0);
    Driver d(options, blind, setup);
    d.launch();
    EXPECT_NE(d.screenshot("b.png"), "");
}

TEST_F(DriverTest, RunPlaysTheScriptFileAndStopsAtAFailedExpectation) {
    const auto file = root / "flow.script";
    std::ofstream(file) << "frames 1\n# one frame in\nexpect frame 99\nframes 10\n";
    options.script = file.string();
    start();
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(driver->run(in, out, err), 1);
    EXPECT_EQ(err.str(), file.string() + ":3: expect frame: expected 99, got 1\n");
    EXPECT_EQ(driver->world().time().frameCount(), 1);
}

TEST_F(DriverTest, RunReadsStandardInputLineByLine) {
    // A script name of - makes run() read its commands from the stream passed as in.
    options.script = "-";
    start();
    std::istringstream in("frames 2\nstate\nexpect frame 2\n");
    std::ostringstream out, err;
    EXPECT_EQ(driver->run(in, out, err), 0) << err.str();
    EXPECT_EQ(nlohmann::json::parse(out.str())["frame"], 2);
}

TEST_F(DriverTest, RunWithFramesStepsThemThenTakesTheScreenshot) {
    // With a frame count and no script, run() steps that many frames and then takes the picture.
    // Since start() has already launched the game, run() must not add a frame for that.
    options.frames = 5;
    options.screenshot = "last.png";
    start();
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(driver->run(in, out, err), 0) << err.str();
    EXPECT_EQ(driver->world().time().frameCount(), 5);
    EXPECT_EQ(shots, (std::vector<std::string>{"last.png"}));
}

TEST_F(DriverTest, TheGameMayQuitAndTheDeviceMayBeOffline) {
    options.offline = true;
    Driver& d = start();
    EXPECT_FALSE(d.world().app().IsReachable());
    // Without --frames or a script the run lasts until the game quits.
    d.world().createObject("Quitter").addComponent<Quitter>();
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(d.run(in, out, err), 0);
    EXPECT_EQ(d.world().time().frameCount(), 3);

    // `network` changes what the device reports from then on, across restarts.
    d.network(true);
    EXPECT_TRUE(d.world().app().IsReachable());
    // The restart builds a new world, while options.offline is still true. The answer must come
    // from the network call, not from that option.
    d.restart();
    EXPECT_TRUE(d.world().app().IsReachable());
    d.network(false);
    EXPECT_FALSE(d.world().app().IsReachable());

    // Without either, the operating system answers.
    options.offline = false;
    Driver online(options, frontend, setup);
    online.launch();
    // Compares with the system's own answer, so the test holds whether or not the machine has a
    // network.
    EXPECT_EQ(online.world().app().IsReachable(), osReportsNetwork());
}

TEST_F(DriverTest, TheGamesOwnScreenshotsAreDrawnHeadlessToo) {
    Driver& d = start();
    // Here the game asks for the picture through its app object, and the request must reach the
    // same frontend callback as the script command.
    EXPECT_TRUE(d.world().app().Screenshot("game.png"));
    EXPECT_EQ(shots, (std::vector<std::string>{"game.png"}));
}

TEST_F(DriverTest, AMissingScriptFileIsAnError) {
    options.script = (root / "none.script").string();
    start();
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(driver->run(in, out, err), 1);
    EXPECT_NE(err.str().find("none.script:0: cannot read the script"), std::string::npos);
}

// A run that cannot do what it was asked says why and fails: it never plays on in an empty
// world or reads a folder as an empty script.
TEST_F(DriverTest, RunFailsWhenTheSceneOrTheScriptIsNotThere) {
    // One broken setup: set alters the copies of options and setup made for its row, so no row
    // affects the next. A scene given by option that does not load ends with status 2; a missing
    // first scene or an unreadable script ends with 1.
    struct Case {
        const char* what;
        std::function<void(AppOptions&, GameSetup&)> set;
        int status;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {"--scene names a broken scene", [](AppOptions& o, GameSetup&) { o.scene = "Broken"; }, 2,
         "--scene Broken: scene Broken did not load"},
        {"--scene names no scene", [](AppOptions& o, GameSetup&) { o.scene = "Nope"; }, 2,
         "--scene Nope: scene Nope did not load"},
        {"the first scene is missing", [](AppOptions&, GameSetup& s) { s.firstScene = "Gone"; }, 1,
         "scene Gone did not load"},
        {"the script is a folder", [this](AppOptions& o, GameSetup&) { o.script = root.string(); },
         1, root.string() + ":0: cannot read the script: it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppOptions o = options;
        GameSetup s = setup;
        c.set(o, s);
        Driver d(o, frontend, s);
        std::istringstream in;
        std::ostringstream out, err;
        // launch() is not called first, so run() has to launch the game by itself and turn a
        // failed load into its status and message.
        EXPECT_EQ(d.run(in, out, err), c.status);
        EXPECT_NE(err.str().find(c.mentions), std::string::npos) << err.str();
    }
}

TEST_F(DriverTest, ARestartWhoseSceneDoesNotLoadStopsTheScript) {
    start();
    // Removed only after the first launch has loaded it, so the scene is missing for the restart
    // alone. The error then carries the script line of that restart, 2.
    std::filesystem::remove(root / "content" / "scenes" / "T.scene.json");
    const Outcome r = script("frames 1\nrestart\nframes 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "t.script:2: scene T did not load\n");
}

}  // namespace
}  // namespace engine
