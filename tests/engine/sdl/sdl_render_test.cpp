// Draws small worlds with the software renderer onto a surface and reads the pixels back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/sorting_layers.hpp"
#include "engine/core/world.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/content_arrival.hpp"
#include "engine/sdl/sdl_libraries.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/Media.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
};

// 80 × 60 pixels; the camera shows 6 units of height, so 10 pixels to the unit and the world
// origin at the middle of the screen.
class SdlRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.screen().setSize(80, 60);
        GameObject& cam = world.createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
        camera->orthographicSize = 3.0f;
        camera->backgroundColor = Color::blue();
    }
    void TearDown() override { SortingLayers::project().set({}); }

    // A picture of w × h pixels at one pixel per world unit, all of one colour unless
    // `pixels` gives each (RGBA, rows from the top).
    Handle<Sprite> sprite(int w, int h, Color c, std::vector<std::uint8_t> pixels = {}) {
        auto s = std::make_shared<Sprite>();
        s->pixelsPerUnit = 1.0f;
        if (pixels.empty()) {
            for (int i = 0; i < w * h; ++i)
                for (float ch : {c.r, c.g, c.b, c.a})
                    pixels.push_back(static_cast<std::uint8_t>(ch * 255.0f + 0.5f));
        }
        s->setPixels(w, h, PixelBuffer(std::move(pixels)));
        sprites.push_back(s);
        return Handle<Sprite>(s.get());
    }

    SpriteRenderer& place(const char* name, Handle<Sprite> pic, Vec3 at, int order = 0) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite = pic;
        r.sortingOrder = order;
        return r;
    }

    Canvas& canvas() {
        GameObject& o = world.createObject("Canvas");
        auto& c = o.addComponent<Canvas>();
        c.uiScaleMode = CanvasScaleMode::ConstantPixelSize;
        c.scaleFactor = 1.0f;
        return c;
    }

    // A UI element of w × h pixels centred on screen point (x, y) (origin bottom-left).
    GameObject& element(Canvas& c, const char* name, float x, float y, float w, float h) {
        GameObject& o = world.createObject(name, &c.gameObject());
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = {x, y};
        rt.sizeDelta = {w, h};
        return o;
    }

    SDL_Surface* draw() {
        SDL_Surface* s = offscreen.render(world);
        EXPECT_NE(s, nullptr) << SDL_GetError();
        return s;
    }

    // Every byte of a frame, to compare two frames whole.
    static std::vector<std::uint8_t> bytesOf(SDL_Surface* s) {
        const auto* p = static_cast<const std::uint8_t*>(s->pixels);
        return {p, p + static_cast<std::size_t>(s->pitch) * s->h};
    }

    // The pixel under a world point.
    Rgb at(SDL_Surface* s, float wx, float wy) {
        const int px = static_cast<int>(40 + wx * 10);
        const int py = static_cast<int>(30 - wy * 10);
        return screen(s, px, py);
    }
    // The pixel at screen point (x, y), origin bottom-left.
    Rgb screenUp(SDL_Surface* s, int x, int y) { return screen(s, x, 59 - y); }
    static Rgb screen(SDL_Surface* s, int px, int py) {
        SDL_Color c = pixelAt(s, px, py);
        return {c.r, c.g, c.b};
    }

    World world;
    Camera* camera = nullptr;
    OffscreenRenderer offscreen;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

void ExpectColor(Rgb got, Rgb want, const char* where, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

TEST_F(SdlRenderTest, SpritesDrawByOrderAndSortingLayer) {
    // Two 2 × 2 squares overlapping over x in [-0.5, 0.5].
    place("Red", sprite(2, 2, Color::red()), {-0.5f, 0, 0}, 1);
    SpriteRenderer& green = place("Green", sprite(2, 2, Color::green()), {0.5f, 0, 0}, 0);

    SDL_Surface* s = draw();
    ExpectColor(at(s, -1.2f, 0), {255, 0, 0}, "red alone");
    ExpectColor(at(s, 1.2f, 0), {0, 255, 0}, "green alone");
    ExpectColor(at(s, 0, 0), {255, 0, 0}, "overlap: higher order on top");
    ExpectColor(at(s, 0, 2.5f), {0, 0, 255}, "background");

    // A later sorting layer wins whatever the order.
    SortingLayers::project().set({"Default", "Front"});
    green.sortingLayerName = "Front";
    green.sortingOrder = -5;
    s = draw();
    ExpectColor(at(s, 0, 0), {0, 255, 0}, "overlap: front layer on top");

    // A disabled renderer is not drawn.
    green.setEnabled(false);
    s = draw();
    ExpectColor(at(s, 0, 0), {255, 0, 0}, "green disabled");
}

TEST_F(SdlRenderTest, FlipTintAndAlpha) {
    // Black on the left, white on the right.
    SpriteRenderer& r =
        place("Half", sprite(2, 1, {}, {0, 0, 0, 255, 255, 255, 255, 255}), {0, 0, 0});
    SDL_Surface* s = draw();
    ExpectColor(at(s, -0.9f, 0), {0, 0, 0}, "left unflipped");
    ExpectColor(at(s, 0.9f, 0), {255, 255, 255}, "right unflipped");

    r.flipX = true;
    s = draw();
    ExpectColor(at(s, -0.9f, 0), {255, 255, 255}, "left flipped");
    ExpectColor(at(s, 0.9f, 0), {0, 0, 0}, "right flipped");

    // Half-transparent red over the blue background.
    r.flipX = false;
    r.color = {1, 0, 0, 0.5f};
    s = draw();
    ExpectColor(at(s, 0.9f, 0), {128, 0, 127}, "tinted, half transparent", 4);
}

TEST_F(SdlRenderTest, RotationTurnsSpritesCounterClockwise) {
    SpriteRenderer& r =
        place("Half", sprite(2, 1, {}, {0, 0, 0, 255, 255, 255, 255, 255}), {0, 0, 0});
    r.transform().setLocalEulerZ(90);
    SDL_Surface* s = draw();
    ExpectColor(at(s, 0, -0.9f), {0, 0, 0}, "left end now at the bottom");
    ExpectColor(at(s, 0, 0.9f), {255, 255, 255}, "right end now on top");
    ExpectColor(at(s, 0.9f, 0), {0, 0, 255}, "nothing to the side");

    // Any other angle: a square turned 45 degrees stands on a corner.
    SpriteRenderer& square = place("Square", sprite(4, 4, Color::green()), {0, 0, 0}, 1);
    square.transform().setLocalEulerZ(45);
    s = draw();
    ExpectColor(at(s, 0, 0), {0, 255, 0}, "centre of the turned square");
    ExpectColor(at(s, 0, 2.6f), {0, 255, 0}, "its upper corner, beyond the unturned square");
    ExpectColor(at(s, 1.8f, 1.8f), {0, 0, 255}, "beside its upper-right edge");
}

TEST_F(SdlRenderTest, LinesDrawWithTheirWidthAndColour) {
    GameObject& o = world.createObject("Line");
    auto& line = o.addComponent<LineRenderer>();
    line.positions = {{-3, 0, 0}, {3, 0, 0}};
    line.setWidth(0.6f);
    line.setColor(Color(1, 1, 0, 1));
    SDL_Surface* s = draw();
    ExpectColor(at(s, 0, 0.1f), {255, 255, 0}, "on the line");
    ExpectColor(at(s, 0, 0.6f), {0, 0, 255}, "beside the line");
}

TEST_F(SdlRenderTest, CamerasDrawFromTheBackAndShowTheirLayers) {
    // The main camera clears to blue and shows only layer 0; a camera in front, not
    // clearing, shows only layer 8 where a green square sits.
    camera->cullingMask = 1u << 0;
    GameObject& front = world.createObject("Front");
    front.transform().setPosition({0, 0, -10});
    auto& frontCam = front.addComponent<Camera>();
    frontCam.orthographicSize = 3.0f;
    frontCam.depth = 1;
    frontCam.clearsBackground = false;
    frontCam.cullingMask = 1u << 8;
    SpriteRenderer& sq = place("Square", sprite(2, 2, Color::green()), {0, 0, 0});
    sq.gameObject().setLayer(8);

    SDL_Surface* s = draw();
    ExpectColor(at(s, 0, 0), {0, 255, 0}, "seen by the front camera");
    ExpectColor(at(s, 2.5f, 2.5f), {0, 0, 255}, "cleared by the back camera");

    // Swapping depths: the clearing camera now draws last and wipes the square.
    frontCam.depth = -1;
    s = draw();
    ExpectColor(at(s, 0, 0), {0, 0, 255}, "cleared over");
}

TEST_F(SdlRenderTest, UserInterfaceDrawsAboveTheScene) {
    place("Red", sprite(4, 4, Color::red()), {0, 0, 0}, 100);
    Canvas& c = canvas();
    auto& img = element(c, "Panel", 40, 30, 10, 10).addComponent<Image>();
    img.color = Color(1, 0, 1, 1);

    SDL_Surface* s = draw();
    ExpectColor(screenUp(s, 40, 30), {255, 0, 255}, "image over the sprite");
    ExpectColor(screenUp(s, 40, 42), {255, 0, 0}, "sprite around the image");

    // Filled from the left to half: only the left half shows.
    img.type = ImageType::Filled;
    img.fillMethod = FillMethod::Horizontal;
    img.fillOrigin = FillOrigin::Left;
    img.setFillAmount(0.5f);
    s = draw();
    ExpectColor(screenUp(s, 37, 30), {255, 0, 255}, "filled half");
    ExpectColor(screenUp(s, 43, 30), {255, 0, 0}, "unfilled half");
}

// A translucent plain rectangle on whole pixels (a popup's shade) is drawn as a fill; inside
// its edges it must blend as the same rectangle drawn as triangles (turned a hair, which takes
// that path), which come out up to one level darker.
TEST_F(SdlRenderTest, ShadesFilledAsRectanglesBlendAsTrianglesDo) {
    place("Red", sprite(4, 4, Color::red()), {0, 0, 0}, 100);
    place("Pale", sprite(8, 2, Color(0.9f, 0.8f, 0.3f, 0.6f)), {1, -1, 0}, 101);
    Canvas& c = canvas();
    GameObject& shade = element(c, "Shade", 40, 30, 40, 40);
    shade.addComponent<Image>().color = Color(0.1f, 0.2f, 0.3f, 0.69f);

    const std::vector<std::uint8_t> filled = bytesOf(draw());
    EXPECT_EQ(offscreen.renderer()->stats().images, 1);
    shade.transform().setLocalEulerZ(0.001f);
    offscreen.renderer()->forceRedraw();
    SDL_Surface* s = draw();
    const std::vector<std::uint8_t> triangles = bytesOf(s);
    int compared = 0;
    for (int y = 12; y < 48; ++y) {
        for (int x = 22; x < 58; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * s->pitch + x * 4;
            for (int b = 0; b < 3; ++b)
                ASSERT_NEAR(filled[at + b], triangles[at + b], 1) << "pixel " << x << "," << y;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 36 * 36);
    ExpectColor(screenUp(s, 40, 30),
                {static_cast<int>(255 * 0.31f + 0.1f * 255 * 0.69f),
                 static_cast<int>(0.2f * 255 * 0.69f), static_cast<int>(0.3f * 255 * 0.69f)},
                "red under the shade", 4);
}

// What is fully transparent (the idle fade, an empty slot) is not drawn at all, and the frame
// stays the same to the last byte.
TEST_F(SdlRenderTest, FullyTransparentThingsAreSkippedAndChangeNoPixel) {
    place("Red", sprite(4, 4, Color::red()), {0, 0, 0});
    Canvas& c = canvas();
    element(c, "Panel", 40, 30, 10, 10).addComponent<Image>().color = Color(1, 0, 1, 1);
    auto& label = element(c, "Label", 40, 30, 60, 30).addComponent<Text>();
    label.text = "HH";
    label.fontSize = 20;
    label.color = Color::green();
    const std::vector<std::uint8_t> before = bytesOf(draw());
    const SdlRenderer::Stats drawn = offscreen.renderer()->stats();

    // A fade over everything, with and without a picture, a hidden sprite and a hidden text.
    auto& fade = element(c, "Fade", 40, 30, 80, 60).addComponent<Image>();
    fade.color = Color(0, 0, 0, 0);
    auto& pictured = element(c, "Slot", 20, 20, 10, 10).addComponent<Image>();
    pictured.sprite = sprite(2, 2, Color::white());
    pictured.color = Color(1, 1, 1, 0);
    place("Ghost", sprite(4, 4, Color::white()), {1, 1, 0}, 5).color = Color(1, 1, 1, 0);
    auto& ghostText = element(c, "GhostText", 40, 30, 60, 30).addComponent<Text>();
    ghostText.text = "WW";
    ghostText.fontSize = 20;
    ghostText.color = Color(1, 1, 1, 0);

    EXPECT_EQ(bytesOf(draw()), before);
    const SdlRenderer::Stats now = offscreen.renderer()->stats();
    EXPECT_EQ(now.images, drawn.images);
    EXPECT_EQ(now.sprites, drawn.sprites);
    EXPECT_EQ(now.texts, drawn.texts);

    // Made visible again, they draw.
    fade.color = Color(0, 0, 0, 1);
    SDL_Surface* s = draw();
    ExpectColor(screenUp(s, 10, 10), {0, 0, 0}, "the fade, opaque");
}

TEST_F(SdlRenderTest, ImagesShowTheirSprite) {
    camera->backgroundColor = Color::black();
    Canvas& c = canvas();
    auto& img = element(c, "Picture", 40, 30, 20, 20).addComponent<Image>();
    // Top row white, bottom row green: the picture is not drawn upside down.
    img.sprite = sprite(1, 2, {}, {255, 255, 255, 255, 0, 255, 0, 255});
    SDL_Surface* s = draw();
    ExpectColor(screenUp(s, 40, 38), {255, 255, 255}, "top of the image");
    ExpectColor(screenUp(s, 40, 22), {0, 255, 0}, "bottom of the image");
}

// A picture read from a file lets its decoded pixels go once its texture is made (a room's
// background is 16 MB decoded) and decodes its kept bytes again when they are asked for, by a
// screenshot or a renderer that lost its textures. One made in code has nothing to decode
// from and keeps them.
TEST_F(SdlRenderTest, PicturesFromFilesLetTheirPixelsGoOnceTheirTextureIsMade) {
    std::vector<std::uint8_t> red;
    for (int i = 0; i < 4; ++i) red.insert(red.end(), {255, 0, 0, 255});
    auto file = std::make_shared<Sprite>();
    file->pixelsPerUnit = 1.0f;
    std::string why;
    ASSERT_TRUE(file->setEncoded(oldhouse_test::pngOf(2, 2, red), why)) << why;
    sprites.push_back(file);
    place("File", Handle<Sprite>(file.get()), {-1.5f, 0, 0});
    const Handle<Sprite> made = sprite(2, 2, Color::green());
    place("Made", made, {1.5f, 0, 0});

    SDL_Surface* s = draw();
    ExpectColor(at(s, -1.5f, 0), {255, 0, 0}, "the file's picture");
    ExpectColor(at(s, 1.5f, 0), {0, 255, 0}, "the picture made in code");
    EXPECT_FALSE(file->decoded()) << "the file's pixels stay beside its texture";
    EXPECT_TRUE(made->decoded());
    EXPECT_EQ(made->pixels().size(), 2u * 2u * 4u);

    EXPECT_THAT(file->pixels(), ::testing::ElementsAreArray(red));
    offscreen.clearCaches();
    file->releasePixels();
    s = draw();
    ExpectColor(at(s, -1.5f, 0), {255, 0, 0}, "the file's picture, its texture made again");
    EXPECT_FALSE(file->decoded());
}

// In the browser a picture can be asked for before its file has downloaded: it draws as
// nothing until then, and the frame its file comes shows it, stretched to its box or at its
// own shape.
TEST_F(SdlRenderTest, APictureStillDownloadingIsDrawnTheFrameItsFileComes) {
    camera->backgroundColor = Color::black();
    oldhouse_test::TempDir content("late-picture");
    TypeRegistry registry;
    Assets assets(registry, content.path());
    bool arrived = false;
    const ContentArrival before =
        SetContentArrival([&](const std::filesystem::path&) { return arrived; });
    Problems problems;
    const Handle<Sprite> late = assets.load<Sprite>("art/late.png", problems);
    EXPECT_TRUE(late) << problems.format();
    Canvas& c = canvas();
    auto& stretched = element(c, "Stretched", 20, 30, 20, 20).addComponent<Image>();
    stretched.sprite = late;
    auto& kept = element(c, "Kept", 60, 30, 20, 20).addComponent<Image>();
    kept.preserveAspect = true;
    kept.sprite = late;
    SDL_Surface* s = draw();
    ExpectColor(screenUp(s, 20, 30), {0, 0, 0}, "nothing yet");
    ExpectColor(screenUp(s, 60, 30), {0, 0, 0}, "nothing yet, kept to shape");
    draw();

    // Red, one wide and two high: kept to its shape in a 20 x 20 box it is 10 wide.
    std::vector<std::uint8_t> red;
    for (int i = 0; i < 2; ++i) red.insert(red.end(), {255, 0, 0, 255});
    content.writeBytes("art/late.png", oldhouse_test::pngOf(1, 2, red));
    arrived = true;
    s = draw();
    ExpectColor(screenUp(s, 20, 30), {255, 0, 0}, "the picture, come");
    ExpectColor(screenUp(s, 12, 30), {255, 0, 0}, "the picture, stretched to its box");
    ExpectColor(screenUp(s, 60, 30), {255, 0, 0}, "the picture kept to shape, come");
    ExpectColor(screenUp(s, 52, 30), {0, 0, 0}, "beside it, inside its box");
    SetContentArrival(before);
}

TEST_F(SdlRenderTest, TextIsDrawnInsideItsRectInItsColour) {
    camera->backgroundColor = Color::black();
    Canvas& c = canvas();
    auto& text = element(c, "Label", 40, 30, 60, 30).addComponent<Text>();
    text.text = "HH";
    text.fontSize = 20;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color::red();

    SDL_Surface* s = draw();
    int inside = 0, outside = 0, notRed = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            const Rgb p = screenUp(s, x, y);
            if (p.r + p.g + p.b < 60) continue;
            const bool inRect = x >= 10 && x < 70 && y >= 15 && y < 45;
            (inRect ? inside : outside)++;
            if (p.g > 40 || p.b > 40) ++notRed;
        }
    }
    EXPECT_GT(inside, 30) << "glyph pixels";
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(notRed, 0);

    // Empty text draws nothing.
    text.text.clear();
    s = draw();
    ExpectColor(screenUp(s, 40, 30), {0, 0, 0}, "no text");
}

// A frame that would look exactly like the last one is not drawn again (the target keeps its
// pixels); anything that changes what lands on the screen draws it, and so does a forced
// redraw or a long enough wait.
TEST_F(SdlRenderTest, AFrameLikeTheLastIsNotDrawnAgainUntilSomethingChanges) {
    camera->backgroundColor = Color::black();
    SpriteRenderer& box = place("Box", sprite(1, 1, Color::green()), {0, 0, 0});
    box.gameObject().transform().setLocalScale({10, 10, 1});
    Canvas& c = canvas();
    auto& text = element(c, "Label", 40, 50, 60, 20).addComponent<Text>();
    text.text = "H";
    text.fontSize = 14;
    ASSERT_NE(draw(), nullptr);
    SdlRenderer& drawer = *offscreen.renderer();
    EXPECT_TRUE(drawer.drewLastFrame());
    const auto drew = [&] {
        draw();
        return drawer.drewLastFrame();
    };
    SDL_Surface* s = draw();
    EXPECT_FALSE(drawer.drewLastFrame()) << "nothing changed";
    ExpectColor(at(s, 0, 0), {0, 255, 0}, "the last frame's pixels stay");

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a sprite moves",
         [&] {
             box.gameObject().transform().setPosition({1, 0, 0});
         }},
        {"a sprite's colour", [&] { box.color = Color::red(); }},
        {"a text's words", [&] { text.text = "HI"; }},
        {"the camera moves",
         [&] {
             camera->transform().setPosition({0.5f, 0, -10});
         }},
        {"the background", [&] { camera->backgroundColor = Color::blue(); }},
        {"a forced redraw", [&] { drawer.forceRedraw(); }},
    };
    for (const auto& c : changes) {
        c.change();
        EXPECT_TRUE(drew()) << c.what;
        EXPECT_FALSE(drew()) << c.what << ", then nothing more";
    }
    box.color = {1.0f, 0.0f, 0.0f, 0.999f};  // less than one step of a channel's eight bits
    EXPECT_FALSE(drew()) << "a fade too small for any pixel to show";
    int drawn = 0;
    for (int i = 0; i < SdlRenderer::kMaxIdleFrames + 1; ++i) drawn += drew() ? 1 : 0;
    EXPECT_EQ(drawn, 1) << "an idle window is still drawn now and then";
}

// On the software renderer's surface a frame where only small things changed redraws just
// around them, old place and new, and comes out exactly as a whole redraw would.
TEST_F(SdlRenderTest, SmallChangesRedrawOnlyTheirPartAndMatchAWholeRedraw) {
    world.screen().setSize(160, 120);  // 20 pixels to the unit
    camera->backgroundColor = Color(0.2f, 0.3f, 0.4f, 1);
    SpriteRenderer& backdrop = place("Backdrop", sprite(4, 4, Color(0.8f, 0.6f, 0.2f, 1)), {});
    backdrop.transform().setLocalEulerZ(30);
    SpriteRenderer& glint = place("Glint", sprite(1, 1, Color::white()), {1.5f, 1, 0}, 5);
    glint.color = {1, 1, 1, 0.5f};
    GameObject& lineObject = world.createObject("Line");
    auto& line = lineObject.addComponent<LineRenderer>();
    line.positions = {{-3, -2, 0}, {3, -2.5f, 0}};
    line.setWidth(0.2f);
    Canvas& c = canvas();
    auto& panel = element(c, "Panel", 30, 90, 20, 16).addComponent<Image>();
    panel.sprite =
        sprite(2, 2, {}, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 128});
    auto& label = element(c, "Label", 120, 20, 60, 20).addComponent<Text>();
    label.text = "Hi";
    label.fontSize = 14;
    label.color = Color(1, 1, 0, 1);

    // How many bytes of two frames differ (a count reads better than a dump of pixels).
    const auto differing = [](const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
        return n;
    };
    ASSERT_NE(draw(), nullptr);
    SdlRenderer& drawer = *offscreen.renderer();
    const auto area = [&] {
        const SDL_Rect r = drawer.lastRedrawArea();
        return r.w * r.h;
    };
    const int whole = 160 * 120;
    EXPECT_EQ(area(), whole) << "the first frame";

    const struct {
        const char* what;
        std::function<void()> change;
    } small[] = {
        {"a sprite's colour",
         [&] {
             glint.color = {1, 0.5f, 0, 0.8f};
         }},
        {"a sprite moves",
         [&] {
             glint.transform().setPosition({1.2f, 1.3f, 0});
         }},
        {"a sprite fades out",
         [&] {
             glint.color = {1, 1, 1, 0};
         }},
        {"and back in",
         [&] {
             glint.color = {1, 1, 1, 0.6f};
         }},
        {"an image's tint",
         [&] {
             panel.color = {0.5f, 1, 1, 0.7f};
         }},
        {"an image moves",
         [&] {
             panel.gameObject().getComponent<RectTransform>()->anchoredPosition = {33, 88};
         }},
        {"a text's colour", [&] { label.color = Color(0, 1, 1, 1); }},
        {"a text's words", [&] { label.text = "Hey"; }},
        {"a line's colour", [&] { line.setColor(Color::red()); }},
    };
    for (const auto& change : small) {
        change.change();
        const std::vector<std::uint8_t> partial = bytesOf(draw());
        EXPECT_TRUE(drawer.drewLastFrame()) << change.what;
        EXPECT_GT(area(), 0) << change.what;
        EXPECT_LT(area(), whole / 4) << change.what << ": only around what changed";
        drawer.forceRedraw();
        EXPECT_EQ(differing(bytesOf(draw()), partial), 0)
            << change.what << ": the same pixels as a whole redraw";
        EXPECT_EQ(area(), whole);
    }
    // Partial frames drawn on partial frames.
    glint.color = {0.3f, 1, 0.3f, 1};
    draw();
    glint.transform().setPosition({-1, -1, 0});
    draw();
    // Two changes at once, apart.
    label.text = "Hello";
    glint.color = {0.3f, 0.3f, 1, 1};
    const std::vector<std::uint8_t> chained = bytesOf(draw());
    EXPECT_LT(area(), whole / 2);
    OffscreenRenderer fresh;
    SDL_Surface* s = fresh.render(world);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(differing(bytesOf(s), chained), 0)
        << "partial frames on partial frames, against a fresh renderer";

    const struct {
        const char* what;
        std::function<void()> change;
    } big[] = {
        {"most of the screen changes",
         [&] {
             backdrop.color = {0.5f, 0.5f, 1, 1};
         }},
        {"the camera moves",
         [&] {
             camera->transform().setPosition({0.1f, 0, -10});
         }},
        {"the background", [&] { camera->backgroundColor = Color::black(); }},
        {"an item is added",
         [&] {
             place("New", sprite(1, 1, Color::red()), {2, 2, 0});
         }},
        {"an item is removed", [&] { glint.setEnabled(false); }},
        {"a forced redraw", [&] { drawer.forceRedraw(); }},
    };
    for (const auto& change : big) {
        change.change();
        draw();
        EXPECT_TRUE(drawer.drewLastFrame()) << change.what;
        EXPECT_EQ(area(), whole) << change.what;
    }
}

// Pictures drawn scaled or flipped (a room's backdrop past the screen's edges, props, the
// interface's buttons, a character walking left) are drawn from a copy scaled once, with the
// pixels SDL's own scaling gives, in whole and in partial redraws, on a target of either
// format (offscreen ARGB, a window's XRGB).
TEST_F(SdlRenderTest, ScaledAndFlippedPicturesAreScaledOnceWithTheSamePixels) {
    world.screen().setSize(160, 120);  // 20 pixels to the unit
    std::vector<std::uint8_t> stripes;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 37; ++x)
            for (int ch : {(x * 40) % 256, (y * 60) % 256, ((x + y) * 25) % 256, 255})
                stripes.push_back(static_cast<std::uint8_t>(ch));
    std::vector<std::uint8_t> holed = stripes;
    for (std::size_t i = 3; i < holed.size(); i += 12) holed[i] = 0;
    // 37 × 9 pixels over 11.1 × 2.7 units: 222 × 54 screen pixels, reaching past both sides.
    SpriteRenderer& backdrop = place("Backdrop", sprite(37, 9, {}, stripes), {0.35f, 0.2f, 0});
    backdrop.transform().setLocalScale({0.3f, 0.3f, 1});
    backdrop.color = {1, 0.9f, 0.8f, 0.9f};
    const Handle<Sprite> prop = sprite(37, 9, {}, holed);
    // Inside the screen, at a fraction of a pixel; flipped; half turned (as walking left is).
    place("Prop", prop, {-1.03f, -1.52f, 0}, 2).transform().setLocalScale({0.07f, 0.11f, 1});
    SpriteRenderer& flipped = place("Flipped", prop, {1.1f, -0.6f, 0}, 3);
    flipped.transform().setLocalScale({0.05f, 0.09f, 1});
    flipped.flipX = true;
    SpriteRenderer& turned = place("Turned", prop, {-0.4f, 1.7f, 0}, 4);
    turned.transform().setLocalScale({0.06f, 0.08f, 1});
    turned.transform().setLocalEulerZ(180);
    turned.flipY = true;
    SpriteRenderer& glint = place("Glint", sprite(1, 1, Color::white()), {1.5f, 0.5f, 0}, 5);
    glint.color = {1, 1, 1, 0.5f};
    // A button drawn smaller than its picture.
    Canvas& c = canvas();
    element(c, "Button", 40.3f, 90, 17, 13).addComponent<Image>().sprite = prop;

    for (const Uint32 format : {kTextureFormat, static_cast<Uint32>(SDL_PIXELFORMAT_RGB888)}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        glint.color = {1, 1, 1, 0.5f};
        OffscreenRenderer target(format);
        SDL_Surface* first = target.render(world);
        ASSERT_NE(first, nullptr);
        const std::vector<std::uint8_t> scaledBySdl = bytesOf(first);
        SdlRenderer& drawer = *target.renderer();
        EXPECT_EQ(drawer.stats().prescaled, 0) << "a size seen once is drawn as usual";
        drawer.forceRedraw();
        EXPECT_EQ(bytesOf(target.render(world)), scaledBySdl) << "the copies have SDL's pixels";
        EXPECT_EQ(drawer.stats().prescaled, 6) << "every picture here is drawn scaled";

        glint.color = {1, 0.5f, 0, 0.8f};
        const std::vector<std::uint8_t> partial = bytesOf(target.render(world));
        EXPECT_LT(drawer.lastRedrawArea().w, 160) << "only around the glint";
        OffscreenRenderer fresh(format);
        SDL_Surface* s = fresh.render(world);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(fresh.renderer()->stats().prescaled, 0);
        EXPECT_EQ(bytesOf(s), partial) << "a partial redraw over the copies, against SDL's";
    }
}

// Large pictures left behind keep their textures up to a budget, the longest unseen given back
// first; on screen a picture keeps its texture, idle or redrawn in part, and coming back draws
// it again.
TEST_F(SdlRenderTest, LargePicturesOffScreenKeepTheirTexturesUpToABudget) {
    SpriteRenderer& shown = place("Shown", sprite(1024, 1024, Color::red()), {-2, 0, 0});
    shown.transform().setLocalScale({0.002f, 0.002f, 1});
    SpriteRenderer& first = place("First", sprite(1024, 1024, Color::green()), {2, 0, 0});
    first.transform().setLocalScale({0.002f, 0.002f, 1});
    SpriteRenderer& second = place("Second", sprite(1024, 1024, Color::blue()), {0, -2, 0});
    second.transform().setLocalScale({0.002f, 0.002f, 1});
    SpriteRenderer& glint = place("Glint", sprite(1, 1, Color::white()), {2.5f, 2.5f, 0}, 5);
    ASSERT_NE(draw(), nullptr);
    SdlRenderer& drawer = *offscreen.renderer();
    drawer.setLargeTextureBudget(5LL << 20);  // one of them off screen
    for (const SpriteRenderer* r : {&shown, &first, &second})
        EXPECT_TRUE(drawer.holdsTexture(r->sprite));

    const auto run = [&](int calls) {
        for (int i = 0; i < calls; ++i) {
            // Now and then a small change elsewhere: partial redraws that skip the large ones.
            if (i % 50 == 0) glint.color = {1, 1, 1, i % 100 == 0 ? 0.5f : 1.0f};
            draw();
        }
    };
    first.setEnabled(false);
    run(100);
    second.setEnabled(false);
    run(1000);
    EXPECT_FALSE(drawer.holdsTexture(first.sprite)) << "the longest unseen gave it back";
    EXPECT_TRUE(drawer.holdsTexture(second.sprite)) << "within the budget";
    EXPECT_TRUE(drawer.holdsTexture(shown.sprite)) << "on screen";
    first.setEnabled(true);
    second.setEnabled(true);
    SDL_Surface* s = draw();
    ExpectColor(at(s, 2, 0), {0, 255, 0}, "drawn again after coming back");
    ExpectColor(at(s, 0, -2), {0, 0, 255}, "kept");
    ExpectColor(at(s, -2, 0), {255, 0, 0}, "on screen throughout");
    EXPECT_TRUE(drawer.holdsTexture(first.sprite));
}

// An opaque picture at its own size is copied, not blended: the same pixels, exactly; tinted,
// faded or with a transparent pixel it is blended as before.
TEST_F(SdlRenderTest, OpaquePicturesAtTheirSizeAreCopiedWithTheirExactPixels) {
    std::vector<std::uint8_t> stripes;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (int ch : {x * 12, y * 25, 200 - x * 5, 255})
                stripes.push_back(static_cast<std::uint8_t>(ch));
    // 10 pixels to the unit: 2 × 1 units is 20 × 10 screen pixels.
    SpriteRenderer& backdrop = place("Backdrop", sprite(20, 10, {}, stripes), {0, 0, 0});
    backdrop.transform().setLocalScale({0.1f, 0.1f, 1});
    SDL_Surface* s = draw();
    SdlRenderer& drawer = *offscreen.renderer();
    EXPECT_EQ(drawer.stats().copied, 1);
    int wrong = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const SDL_Color c = pixelAt(s, 30 + x, 25 + y);
            const std::uint8_t* want = &stripes[(y * 20 + x) * 4];
            wrong += c.r != want[0] || c.g != want[1] || c.b != want[2] || c.a != 255 ? 1 : 0;
        }
    EXPECT_EQ(wrong, 0) << "pixels unlike the picture's";

    backdrop.color = {1, 1, 1, 0.5f};
    draw();
    EXPECT_EQ(drawer.stats().copied, 0) << "faded";
    backdrop.color = {1, 0.5f, 1, 1};
    draw();
    EXPECT_EQ(drawer.stats().copied, 0) << "tinted";
    stripes[3] = 254;
    place("Holed", sprite(20, 10, {}, stripes), {0, 2, 0})
        .transform()
        .setLocalScale({0.1f, 0.1f, 1});
    backdrop.color = {0, 0, 0, 0};
    draw();
    EXPECT_EQ(drawer.stats().copied, 0) << "a picture with a pixel not quite opaque";
}

// Kept in the target's own format, an opaque backdrop is still drawn with its exact pixels;
// the background fill under it is left out only where the backdrop covers all of it, at a
// fraction of a pixel too: the frame is the one drawn with the fill.
TEST_F(SdlRenderTest, FillsUnderAnOpaqueBackdropAreLeftOutOnlyWhereItCovers) {
    std::vector<std::uint8_t> stripes;
    for (int y = 0; y < 62; ++y)
        for (int x = 0; x < 84; ++x)
            for (int ch : {x * 3, y * 4, 200 - x * 2, 255})
                stripes.push_back(static_cast<std::uint8_t>(ch));
    // 10 pixels to the unit: 84 × 62 pixels over an 80 × 60 screen, two to spare each side.
    const Handle<Sprite> opaque = sprite(84, 62, {}, stripes);
    std::vector<std::uint8_t> corner = stripes;
    corner[83 * 4 + 3] = 254;  // the top right, off the screen in every case
    const Handle<Sprite> holed = sprite(84, 62, {}, corner);
    const auto differingRgb = [](SDL_Surface* a, SDL_Surface* b) {
        int n = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) {
                const SDL_Color p = pixelAt(a, x, y), q = pixelAt(b, x, y);
                n += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
            }
        return n;
    };
    SpriteRenderer& backdrop = place("Backdrop", opaque, {});
    backdrop.transform().setLocalScale({0.1f, 0.1f, 1});
    // Drawn before the backdrop and under it, it makes the fill go out first.
    SpriteRenderer& before = place("Before", sprite(1, 1, Color::white()), {0, 0, 0}, -1);
    before.color = {1, 1, 1, 0.5f};
    SpriteRenderer& glint = place("Glint", sprite(1, 1, Color::white()), {1, 1, 0}, 5);

    const struct {
        const char* what;
        Vec3 at;
        bool covers;
    } cases[] = {
        {"centred", {0, 0, 0}, true},
        {"a fraction of a pixel off", {0.137f, -0.062f, 0}, true},
        {"at the left edge", {0.2f, 0, 0}, true},
        {"the left column shown", {0.25f, 0, 0}, false},
        {"the bottom rows shown", {0, 0.15f, 0}, false},
        {"the top row half shown", {0, -0.15f, 0}, false},
    };
    for (const Uint32 format : {kTextureFormat, static_cast<Uint32>(SDL_PIXELFORMAT_RGB888)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " + c.what);
            backdrop.transform().setPosition(c.at);
            glint.color = Color::white();
            before.setEnabled(true);
            OffscreenRenderer withFill(format);
            ASSERT_NE(withFill.render(world), nullptr);
            const std::vector<std::uint8_t> want = bytesOf(withFill.render(world));
            EXPECT_EQ(withFill.renderer()->stats().fillsSkipped, 0);
            before.setEnabled(false);
            OffscreenRenderer target(format);
            SDL_Surface* s = target.render(world);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(target.renderer()->stats().fillsSkipped, c.covers ? 1 : 0);
            EXPECT_EQ(bytesOf(s), want);
            // Where SDL itself puts it: blended, one pixel (off the screen) not quite opaque.
            backdrop.sprite = holed;
            OffscreenRenderer bySdl(format);
            SDL_Surface* blended = bySdl.render(world);
            ASSERT_NE(blended, nullptr);
            EXPECT_EQ(bySdl.renderer()->stats().copied, 0);
            EXPECT_EQ(differingRgb(blended, s), 0) << "not where SDL puts it";
            backdrop.sprite = opaque;
            // A partial redraw (only around the glint) too.
            glint.color = {1, 0, 0, 0.5f};
            s = target.render(world);
            EXPECT_LT(target.renderer()->lastRedrawArea().w, 80);
            before.setEnabled(true);
            withFill.renderer()->forceRedraw();
            EXPECT_EQ(bytesOf(s), bytesOf(withFill.render(world))) << "in part";
        }
        // The backdrop's own pixels, exactly, copied.
        backdrop.transform().setPosition({});
        glint.setEnabled(false);
        OffscreenRenderer target(format);
        SDL_Surface* s = target.render(world);
        ASSERT_NE(s, nullptr);
        EXPECT_GE(target.renderer()->stats().copied, 1);
        int wrong = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                const SDL_Color got = pixelAt(s, x, y);
                const std::uint8_t* p = &stripes[((y + 1) * 84 + x + 2) * 4];
                wrong += got.r != p[0] || got.g != p[1] || got.b != p[2] ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << SDL_GetPixelFormatName(format) << ": pixels unlike the picture's";
        glint.setEnabled(true);
    }
}

TEST_F(SdlRenderTest, PressedButtonsShowTheirPressedTint) {
    camera->backgroundColor = Color::black();
    world.createObject("EventSystem").addComponent<EventSystem>();
    Canvas& c = canvas();
    GameObject& o = element(c, "Button", 40, 30, 20, 20);
    o.addComponent<Image>().color = Color::white();
    auto& button = o.addComponent<Button>();
    button.pressedColor = {0.5f, 0.5f, 0.5f, 1};

    world.step();
    ExpectColor(screenUp(draw(), 40, 30), {255, 255, 255}, "normal");
    world.input().injectPointer(true, {40, 30});
    world.step();
    ExpectColor(screenUp(draw(), 40, 30), {128, 128, 128}, "pressed", 4);
    world.input().injectPointer(false, {40, 30});
    world.step();
    ExpectColor(screenUp(draw(), 40, 30), {255, 255, 255}, "released");
}

TEST_F(SdlRenderTest, ScreenshotsArePngFilesOfTheFrame) {
    place("Red", sprite(2, 2, Color::red()), {0, 0, 0});
    const oldhouse_test::TempDir temp("shot");
    const auto file = temp / "shot.png";
    ASSERT_EQ(offscreen.screenshot(world, file), "");
    SDL_Surface* loaded = LoadImage()->Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    EXPECT_EQ(loaded->w, 80);
    EXPECT_EQ(loaded->h, 60);
    SDL_Color centre = pixelAt(loaded, 40, 30);
    SDL_Color corner = pixelAt(loaded, 2, 2);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.b, 0);
    EXPECT_EQ(corner.b, 255);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);

    EXPECT_NE(offscreen.screenshot(world, "/nonexistent-folder/x.png"), "");
}

}  // namespace
}  // namespace engine
