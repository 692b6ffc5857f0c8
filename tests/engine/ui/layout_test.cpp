#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image_fill.hpp"
#include "engine/ui/rect_layout.hpp"

namespace engine {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // inside a parent at (100, 50) sized 800 x 600
};

TEST(LayoutRect, AnchorsPivotAndOffsets) {
    const Rect parent{100, 50, 800, 600};
    const LayoutCase cases[] = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {400, 300, 200, 100}},
        {"moved box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -20},
         {200, 100},
         {410, 280, 200, 100}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {50, 40},
         {845, 605, 50, 40}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {110, 70, 780, 560}},
        {"bottom bar stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {0, 80},
         {100, 60, 800, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect r =
            LayoutRect(parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        ExpectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

TEST(CanvasScale, MatchesWidthHeightOrBlend) {
    const Vec2 ref{1920, 1080};
    // Same shape: every match gives the plain ratio.
    EXPECT_NEAR(CanvasScaleFactor(CanvasScaleMode::ScaleWithScreenSize, 1, ref, 0.5f, {960, 540}),
                0.5f, 1e-5f);
    // 4:3 screen: width match follows 2048/1920, height match 1536/1080.
    const Vec2 tablet{2048, 1536};
    EXPECT_NEAR(CanvasScaleFactor(CanvasScaleMode::ScaleWithScreenSize, 1, ref, 0, tablet),
                2048.0f / 1920.0f, 1e-5f);
    EXPECT_NEAR(CanvasScaleFactor(CanvasScaleMode::ScaleWithScreenSize, 1, ref, 1, tablet),
                1536.0f / 1080.0f, 1e-5f);
    // Half of one, double the other: the blend at 0.5 cancels out.
    EXPECT_NEAR(CanvasScaleFactor(CanvasScaleMode::ScaleWithScreenSize, 1, ref, 0.5f, {3840, 540}),
                1.0f, 1e-5f);
    // Narrower than 4:3 the canvas keeps a width the layouts fit in, whatever the match:
    // 1440 units (4:3 of the height) at 4:3, 1663 (1.54 of it) from square to upright, and
    // the rest of the screen is height.
    struct Case {
        Vec2 screen;
        float blended, byHeight;  // the canvas's width at match 0.5 and 1
    };
    for (const Case& c :
         {Case{{390, 844}, 1663.2f, 1663.2f}, Case{{1536, 2048}, 1663.2f, 1663.2f},
          Case{{1000, 1000}, 1663.2f, 1663.2f}, Case{{1024, 768}, 1663.2f, 1440.0f}}) {
        for (const float match : {0.5f, 1.0f}) {
            const float s =
                CanvasScaleFactor(CanvasScaleMode::ScaleWithScreenSize, 1, ref, match, c.screen);
            EXPECT_NEAR(c.screen.x / s, match < 1.0f ? c.blended : c.byHeight, 0.5f)
                << match << " " << c.screen.x;
            EXPECT_GE(c.screen.y / s, 1080.0f - 0.01f) << match << " " << c.screen.x;
        }
        // A width-matched canvas is 1920 wide already.
        EXPECT_NEAR(c.screen.x / CanvasScaleFactor(CanvasScaleMode::ScaleWithScreenSize, 1, ref,
                                                   0.0f, c.screen),
                    1920.0f, 0.01f);
    }
    // Between 4:3 and square the width grows without a jump.
    float last = 1440.0f;
    for (float h = 768; h <= 1024; h += 8) {
        const float w = 1024.0f / CanvasScaleFactor(CanvasScaleMode::ScaleWithScreenSize, 1, ref,
                                                    1.0f, {1024, h});
        EXPECT_GE(w, last - 0.01f);
        EXPECT_LT(w - last, 20.0f) << h;
        last = w;
    }
    EXPECT_FLOAT_EQ(CanvasScaleFactor(CanvasScaleMode::ConstantPixelSize, 2, ref, 0, tablet), 2);
    // A zero-sized screen (minimised window) must not produce inf or NaN.
    EXPECT_FLOAT_EQ(CanvasScaleFactor(CanvasScaleMode::ScaleWithScreenSize, 1, ref, 0, {0, 0}), 1);
}

TEST(ImageFill, LinearFillsCutTheRectAndTheTexture) {
    const Rect r{0, 0, 200, 100};
    auto left = FillPolygon(r, FillMethod::Horizontal, FillOrigin::Left, true, 0.25f);
    ASSERT_EQ(left.size(), 4u);
    EXPECT_NEAR(PolygonArea(left), 5000.0f, 1e-2f);
    EXPECT_FLOAT_EQ(left[1].position.x, 50.0f);
    EXPECT_FLOAT_EQ(left[1].uv.x, 0.25f);

    auto right = FillPolygon(r, FillMethod::Horizontal, FillOrigin::Right, true, 0.25f);
    EXPECT_FLOAT_EQ(right[0].position.x, 150.0f);
    EXPECT_FLOAT_EQ(right[0].uv.x, 0.75f);

    auto top = FillPolygon(r, FillMethod::Vertical, FillOrigin::Top, true, 0.4f);
    EXPECT_FLOAT_EQ(top[0].position.y, 60.0f);
    EXPECT_NEAR(PolygonArea(top), 8000.0f, 1e-2f);

    EXPECT_TRUE(FillPolygon(r, FillMethod::Vertical, FillOrigin::Bottom, true, 0).empty());
    EXPECT_NEAR(PolygonArea(FillPolygon(r, FillMethod::Vertical, FillOrigin::Bottom, true, 7)),
                20000.0f, 1e-2f);  // clamped to 1
}

TEST(ImageFill, RadialSweepsFromItsOriginInItsDirection) {
    const Rect r{0, 0, 100, 100};
    // The sweep is by angle: at multiples of 45 degrees the area is the same fraction.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(amount);
        auto fan = FillPolygon(r, FillMethod::Radial360, FillOrigin::Top, true, amount);
        EXPECT_NEAR(PolygonArea(fan), 10000.0f * amount, 1.0f);
    }
    // 324 degrees: all but the wedge between the top middle and 36 degrees to its left.
    const float missing = 0.5f * 50.0f * 50.0f * std::tan(36.0f * kDeg2Rad);
    EXPECT_NEAR(PolygonArea(FillPolygon(r, FillMethod::Radial360, FillOrigin::Top, true, 0.9f)),
                10000.0f - missing, 0.5f);
    // Half, clockwise from the top: the right half; counter-clockwise: the left half.
    auto cw = FillPolygon(r, FillMethod::Radial360, FillOrigin::Top, true, 0.5f);
    for (const auto& v : cw) EXPECT_GE(v.position.x, 50.0f - 1e-3f);
    auto ccw = FillPolygon(r, FillMethod::Radial360, FillOrigin::Top, false, 0.5f);
    for (const auto& v : ccw) EXPECT_LE(v.position.x, 50.0f + 1e-3f);
    // A quarter clockwise from the bottom ends at the middle of the left edge.
    auto q = FillPolygon(r, FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f);
    EXPECT_NEAR(q.back().position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(q.back().position.y, 50.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
