/*
 * Checks how the background picture, the camera and the panels adapt to the shape of the screen.
 * The screen is set before a component is created, and the result is read either after one frame
 * or, for panels, at once. Within the tables each object is destroyed after its row, so the next
 * size meets a new component. Only the test of the data manager's verdict calls Start; the others
 * run without managers.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/BackgroundImageManager.hpp"
#include "game/shell/CameraSize.hpp"
#include "game/shell/SafeAreaFitter.hpp"
#include "tests/game/shell/ShellFixture.hpp"

namespace shell_test {
namespace {

using ScreenFittingTest = ShellFixture;

TEST_F(ScreenFittingTest, TheBackgroundFollowsTheScreensShape) {
    // The sprites are empty and are told apart by address alone.
    auto wide = std::make_shared<engine::Sprite>();
    auto phone = std::make_shared<engine::Sprite>();
    auto tablet = std::make_shared<engine::Sprite>();
    auto authored = std::make_shared<engine::Sprite>();
    struct Case {
        int w, h;
        const engine::Sprite* picture;
    };
    // The ratios are 2.22, 1.78 and 1.33, then 1.45, 2.0 and 1.6 to narrow down the borders.
    // Tablet therefore gives way to phone somewhere between 1.45 and 1.6, and phone to wide
    // between 1.78 and 2.0.
    const Case cases[] = {
        {2400, 1080, wide.get()},   {1920, 1080, phone.get()}, {2048, 1536, tablet.get()},
        {1450, 1000, tablet.get()}, {2000, 1000, wide.get()},  {1600, 1000, phone.get()},
    };
    for (const Case& c : cases) {
        world.screen().setSize(c.w, c.h);
        engine::GameObject& o = world.createObject("Background");
        auto& image = o.addComponent<engine::Image>();
        auto& fit = o.addComponent<game::BackgroundImageManager>();
        fit.imaBackground = &image;
        fit.sprBG_phone21 = wide.get();
        fit.sprBG_phone16 = phone.get();
        fit.sprBG_tablet = tablet.get();
        world.step();
        EXPECT_EQ(image.sprite.get(), c.picture) << c.w << "x" << c.h;
        // The cast makes the division a float one; as integers, 1450 / 1000 would be 1.
        EXPECT_FLOAT_EQ(fit.GetScreenRatio(), static_cast<float>(c.w) / c.h);
        world.destroy(o);
    }

    // Without the chosen picture the image keeps its own.
    world.screen().setSize(2048, 1536);
    engine::GameObject& o = world.createObject("Background");
    auto& image = o.addComponent<engine::Image>();
    image.sprite = authored.get();
    o.addComponent<game::BackgroundImageManager>().imaBackground = &image;
    world.step();
    EXPECT_EQ(image.sprite.get(), authored.get());
}

TEST_F(ScreenFittingTest, TabletCamerasShowTheWidthOfAWideScreen) {
    struct Case {
        int w, h;
        float size;
    };
    // The orthographic size is half the visible height, so the width follows size times ratio. To
    // show the width of 16:9 at size 5, a 4:3 screen needs 5 * (16/9) / (4/3) = 6.67, and a 1.6
    // screen needs about 5.56. At 16:9 the size stays 5.
    const Case cases[] = {
        {2048, 1536, 20.0f / 3.0f},
        {1920, 1080, 5.0f},
        // 1.6 is a tablet for the camera, though its background is the 16:9 one.
        {1600, 1000, 5.0f * (16.0f / 9.0f) / 1.6f},
    };
    for (const Case& c : cases) {
        world.screen().setSize(c.w, c.h);
        engine::GameObject& o = world.createObject("Camera");
        auto& camera = o.addComponent<engine::Camera>();
        camera.orthographicSize = 5.0f;
        o.addComponent<game::CameraSize>();
        world.step();
        EXPECT_NEAR(camera.orthographicSize, c.size, 1e-4f) << c.w << "x" << c.h;
        world.destroy(o);
    }
}

TEST_F(ScreenFittingTest, TheDataManagersVerdictDecidesPhoneOrTablet) {
    world.screen().setSize(2048, 1536);
    Start();
    // The screen is 4:3 and would enlarge the view to 6.67, but the data manager's value,
    // overwritten here before the camera exists, wins.
    data->ePhone = game::TheDataManager::PHONE::phone;
    engine::GameObject& o = world.createObject("Camera");
    auto& camera = o.addComponent<engine::Camera>();
    o.addComponent<game::CameraSize>();
    world.step();
    // The size is not set in this test, so 5 is the camera's own default left untouched.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f);
}

TEST_F(ScreenFittingTest, PanelsFitTheSafeArea) {
    struct Case {
        engine::Rect safe;
        engine::Vec2 min, max;
    };
    // Anchors are the edges of the safe area as fractions of the screen. In the second row the
    // left edge is 120 / 2400 = 0.05 and the right edge (120 + 2160) / 2400 = 0.95.
    const Case cases[] = {
        {{0, 0, 2400, 1080}, {0, 0}, {1, 1}},
        {{120, 0, 2160, 1080}, {0.05f, 0}, {0.95f, 1}},
        {{0, 60, 2400, 960}, {0, 60.0f / 1080}, {1, 1020.0f / 1080}},
    };
    world.screen().setSize(2400, 1080);
    for (const Case& c : cases) {
        world.screen().setSafeArea(c.safe);
        engine::GameObject& o = world.createObject("Panel");
        // The rectangle is added before the fitter that works on it. No frame is stepped, so the
        // anchors must be set by the time addComponent returns.
        auto& rect = o.addComponent<engine::RectTransform>();
        o.addComponent<game::SafeAreaFitter>();
        EXPECT_NEAR(rect.anchorMin.x, c.min.x, 1e-5f);
        EXPECT_NEAR(rect.anchorMin.y, c.min.y, 1e-5f);
        EXPECT_NEAR(rect.anchorMax.x, c.max.x, 1e-5f);
        EXPECT_NEAR(rect.anchorMax.y, c.max.y, 1e-5f);
        world.destroy(o);
    }
}

}  // namespace
}  // namespace shell_test
