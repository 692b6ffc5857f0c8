// The game in a real window. These need an X display: ctest runs them under
// scripts/xvfb-run-tests; without a display they are skipped.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sdl/sdl_frontend.hpp"
#include "engine/sdl/sdl_libraries.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/window_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

// Drives the engine through an actual SDL window and checks the pixels, pause state and quit flag
// that come out. The fixture builds a frontend and a world joined to it, and the tests then fill
// the scene, run whole frames and read back a screenshot, or push SDL events and look at the state
// after the next frame. The probe records the pause calls a component receives, in order, so that
// repeats would show. A last test without the fixture checks the renderer setting and the
// recognition of software OpenGL, and needs no window.
class PauseProbe : public ComponentT<PauseProbe> {
  public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class SdlWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "needs a display: run under scripts/xvfb-run-tests";
        // The window's preferences go to a folder of the test's own.
        setDataDir(data.path());
        open();
    }
    void TearDown() override {
        close();
        setDataDir({});
    }
    void open() {
        AppOptions options;
        options.screenW = 320;
        options.screenH = 180;
        std::string error;
        frontend = SdlFrontend::create(options, error);
        ASSERT_NE(frontend, nullptr) << error;
        world = std::make_unique<World>(frontend->makeClock());
        frontend->attach(*world);
    }
    void close() {
        if (frontend && world) frontend->detach(*world);
        world.reset();
        frontend.reset();
    }

    // Input and drawing happen around the step, so a queued event or a requested screenshot shows
    // its effect only after a round of this loop.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frontend->beforeFrame(*world);
            world->step();
            frontend->afterFrame(*world);
        }
    }

    // A camera showing 100 pixels to the unit over a blue background.
    void blueCamera() {
        GameObject& cam = world->createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        auto& camera = cam.addComponent<Camera>();
        // Half the view's height in units: 2 × 0.9 = 1.8 units over 180 pixels gives 100 pixels to
        // the unit.
        camera.orthographicSize = 0.9f;
        camera.backgroundColor = Color::blue();
    }
    // A square of one colour, a unit wide (100 pixels on screen), at the middle.
    void square(const char* name, std::array<std::uint8_t, 4> rgba) {
        auto pic = std::make_shared<Sprite>();
        // Four pixels to the unit makes the 4 x 4 picture one unit wide, so on screen it covers x
        // 110 to 210 and y 40 to 140.
        pic->pixelsPerUnit = 4;
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < 16; ++i) pixels.insert(pixels.end(), rgba.begin(), rgba.end());
        pic->setPixels(4, 4, PixelBuffer(std::move(pixels)));
        // The handle below is made from a raw pointer, so the fixture keeps a shared owner after
        // `pic` goes out of scope.
        sprites.push_back(pic);
        world->createObject(name).addComponent<SpriteRenderer>().sprite = Handle<Sprite>(pic.get());
    }

    void pushKey(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    }
    // The frame's size, the size SDL reports and the size the X server has all agree.
    void expectWindowSize(int w, int h) {
        EXPECT_EQ(world->screen().width(), w);
        EXPECT_EQ(world->screen().height(), h);
        int sw = 0, sh = 0;
        SDL_GetWindowSize(frontend->window(), &sw, &sh);
        EXPECT_EQ(sw, w);
        EXPECT_EQ(sh, h);
        if (const auto real = ServerWindowSize(frontend->window())) {
            EXPECT_EQ(real->w, w);
            EXPECT_EQ(real->h, h);
        }
    }

    const oldhouse_test::TempDir data{"window-data"};
    std::unique_ptr<SdlFrontend> frontend;
    std::unique_ptr<World> world;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

// Under scripts/xvfb-run-tests there is no window manager; on a desktop there is one. Either
// way F11 fills the display, the frame follows, and the next launch starts the same way.
TEST_F(SdlWindow, F11FillsTheDisplayAndTheWindowIsRememberedAsLeft) {
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    frames(2);
    expectWindowSize(320, 180);

    pushKey(SDL_SCANCODE_F11);
    frames(10);
    EXPECT_TRUE(frontend->fullscreen());
    expectWindowSize(display.w, display.h);
    EXPECT_EQ(
        PreferenceStore(dataDir() / PreferenceStore::kFileName).getInt(SdlFrontend::kFullscreenKey),
        1);

    pushKey(SDL_SCANCODE_F11);
    frames(10);
    EXPECT_FALSE(frontend->fullscreen());
    expectWindowSize(320, 180);

    // A window the player resized opens at that size, and one left fullscreen opens so.
    SDL_SetWindowSize(frontend->window(), 480, 300);
    frames(10);
    expectWindowSize(480, 300);
    close();
    open();
    frames(5);
    EXPECT_FALSE(frontend->fullscreen());
    expectWindowSize(480, 300);
    pushKey(SDL_SCANCODE_F11);
    frames(5);
    close();
    open();
    frames(10);
    EXPECT_TRUE(frontend->fullscreen());
    expectWindowSize(display.w, display.h);
    pushKey(SDL_SCANCODE_F11);
    frames(10);
    expectWindowSize(480, 300);
}

TEST_F(SdlWindow, DrawsTheSceneAndTheInterfaceIntoTheWindow) {
    EXPECT_EQ(world->screen().width(), 320);
    EXPECT_EQ(world->screen().height(), 180);

    blueCamera();

    square("Red", {255, 0, 0, 255});

    GameObject& canvasObject = world->createObject("Canvas");
    auto& canvas = canvasObject.addComponent<Canvas>();
    canvas.uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    GameObject& panel = world->createObject("Panel", &canvasObject);
    auto& rt = panel.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.sizeDelta = {20, 20};
    panel.addComponent<Image>().color = Color::green();
    GameObject& label = world->createObject("Label", &canvasObject);
    auto& lrt = label.addComponent<RectTransform>();
    lrt.anchorMin = lrt.anchorMax = {0, 1};
    lrt.pivot = {0, 1};
    lrt.sizeDelta = {100, 40};  // the top-left corner, over the background
    auto& text = label.addComponent<Text>();
    text.text = "HH";
    text.fontSize = 28;

    frames(3);
    const oldhouse_test::TempDir temp("window");
    const auto file = temp / "window.png";
    ASSERT_EQ(frontend->screenshot(*world, file), "");
    SDL_Surface* shot = LoadImage()->Load(file.string().c_str());
    std::filesystem::remove(file);
    ASSERT_NE(shot, nullptr) << SDL_GetError();
    ASSERT_EQ(shot->w, 320);
    ASSERT_EQ(shot->h, 180);
    const SDL_Color ui = pixelAt(shot, 160, 90);
    const SDL_Color sprite = pixelAt(shot, 160 + 35, 90);
    const SDL_Color background = pixelAt(shot, 10, 170);
    int glyphPixels = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            const SDL_Color p = pixelAt(shot, x, y);
            if (p.r > 200 && p.g > 200) ++glyphPixels;
        }
    SDL_FreeSurface(shot);
    EXPECT_GT(glyphPixels, 30) << "the white text in the top-left corner";
    EXPECT_EQ((std::vector<int>{ui.r, ui.g, ui.b}), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ((std::vector<int>{sprite.r, sprite.g, sprite.b}), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ((std::vector<int>{background.r, background.g, background.b}),
              (std::vector<int>{0, 0, 255}));

    // The game's own screenshot is the next frame drawn.
    EXPECT_TRUE(world->app().Screenshot(file.string()));
    EXPECT_FALSE(std::filesystem::exists(file));
    frames(1);
    SDL_Surface* next = LoadImage()->Load(file.string().c_str());
    std::filesystem::remove(file);
    ASSERT_NE(next, nullptr) << SDL_GetError();
    EXPECT_EQ(pixelAt(next, 160, 90).g, 255);
    SDL_FreeSurface(next);
    EXPECT_TRUE(world->app().keepingAwake());
}

// OpenGL takes a picture's pixels as they were decoded, the software renderer converted to
// its own order: the colours come out the same either way.
TEST_F(SdlWindow, PicturesKeepTheirColoursOverOpenGl) {
    close();
    const oldhouse_test::ScopedEnv choice("OLDHOUSE_RENDERER", "opengl");
    open();
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(frontend->renderer().sdl(), &info), 0) << SDL_GetError();
    // The sanitizer builds force the software renderer for the whole window test.
    if (std::getenv("SDL_RENDER_DRIVER") == nullptr) {
        EXPECT_STREQ(info.name, "opengl");
    }

    blueCamera();
    square("Orange", {240, 120, 0, 255});

    frames(3);
    const oldhouse_test::TempDir temp("window");
    const auto file = temp / "window.png";
    ASSERT_EQ(frontend->screenshot(*world, file), "");
    SDL_Surface* shot = LoadImage()->Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << SDL_GetError();
    const SDL_Color middle = pixelAt(shot, 160, 90);
    const SDL_Color corner = pixelAt(shot, 5, 5);
    SDL_FreeSurface(shot);
    EXPECT_EQ((std::vector<int>{middle.r, middle.g, middle.b}), (std::vector<int>{240, 120, 0}));
    EXPECT_EQ((std::vector<int>{corner.r, corner.g, corner.b}), (std::vector<int>{0, 0, 255}));
}

TEST_F(SdlWindow, LosingAndRegainingFocusPausesAndResumes) {
    auto& probe = world->createObject("Probe").addComponent<PauseProbe>();
    frames(1);
    auto push = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        // SDL copies the event into its queue, so the local may go out of scope.
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT_MINIMIZED);  // the same going away: one pause step
    frames(1);
    EXPECT_TRUE(world->paused());
    EXPECT_TRUE(frontend->background());
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    frames(1);
    EXPECT_FALSE(world->paused());
    // Four window events give just two calls, one for each real change.
    EXPECT_EQ(probe.calls, (std::vector<bool>{true, false}));
}

TEST_F(SdlWindow, ClosingTheWindowAsksToQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // The event is still waiting in the queue; the frame below is what picks it up.
    EXPECT_FALSE(frontend->quitRequested());
    frames(1);
    EXPECT_TRUE(frontend->quitRequested());
}

TEST(RendererChoice, ReadsTheSettingAndTellsSoftwareOpenGl) {
    // An empty setting means automatic, while names must match in lower case: "OpenGL" gives no
    // choice at all.
    const std::pair<const char*, std::optional<RendererChoice>> settings[] = {
        {"", RendererChoice::automatic},    {"auto", RendererChoice::automatic},
        {"opengl", RendererChoice::opengl}, {"software", RendererChoice::software},
        {"OpenGL", std::nullopt},           {"vulkan", std::nullopt},
    };
    for (const auto& [setting, choice] : settings)
        EXPECT_EQ(parseRendererChoice(setting), choice) << setting;

    EXPECT_TRUE(isSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(isSoftwareRasteriser("softpipe"));
    // The software marker may stand anywhere in the name, even after a hardware vendor's.
    EXPECT_TRUE(isSoftwareRasteriser("Mesa DRI Intel(R) HD Graphics (swrast)"));
    EXPECT_FALSE(isSoftwareRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(isSoftwareRasteriser(""));
}

}  // namespace
}  // namespace engine
