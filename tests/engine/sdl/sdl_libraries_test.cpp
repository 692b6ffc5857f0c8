// The sound, image and text libraries load when a run first needs them, not at its start.
#include "engine/sdl/sdl_libraries.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/world.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/FreshProcess.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

bool Loaded(const char* file) {
    void* handle = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
}

constexpr const char* kMixer = "libSDL2_mixer-2.0.so.0";
constexpr const char* kImage = "libSDL2_image-2.0.so.0";
constexpr const char* kText = "libSDL2_ttf-2.0.so.0";

TEST(SdlLibraries, EachLoadsWithItsFirstUse) {
    if (oldhouse_test::RanInFreshProcess()) return;
    ASSERT_FALSE(Loaded(kMixer) || Loaded(kImage) || Loaded(kText)) << "loaded at start";
    World world;
    world.screen().setSize(80, 60);
    GameObject& cam = world.createObject("Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>().orthographicSize = 3.0f;
    OffscreenRenderer offscreen;
    ASSERT_NE(offscreen.render(world), nullptr);
    EXPECT_FALSE(Loaded(kText)) << "a frame without text";
    EXPECT_FALSE(Loaded(kImage)) << "a frame without a screenshot";

    GameObject& canvas = world.createObject("Canvas");
    auto& c = canvas.addComponent<Canvas>();
    c.uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    c.scaleFactor = 1.0f;
    GameObject& label = world.createObject("Label", &canvas);
    auto& rt = label.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = {40, 30};
    rt.sizeDelta = {60, 30};
    auto& text = label.addComponent<Text>();
    text.text = "HH";
    text.fontSize = 20;
    ASSERT_NE(offscreen.render(world), nullptr);
    EXPECT_TRUE(Loaded(kText));

    oldhouse_test::TempDir dir{"libraries"};
    EXPECT_EQ(offscreen.screenshot(world, dir / "shot.png"), "");
    EXPECT_TRUE(Loaded(kImage));

    EXPECT_FALSE(Loaded(kMixer));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SdlAudio audio;
        EXPECT_FALSE(Loaded(kMixer)) << "made but not opened";
        EXPECT_TRUE(audio.open()) << SDL_GetError();
        EXPECT_TRUE(Loaded(kMixer));
        ASSERT_NE(LoadMixer(), nullptr);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
