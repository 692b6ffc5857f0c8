#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_raycast.hpp"

namespace engine {
namespace {

void ExpectRect(const Rect& r, Rect e) {
    EXPECT_NEAR(r.x, e.x, 1e-3f);
    EXPECT_NEAR(r.y, e.y, 1e-3f);
    EXPECT_NEAR(r.width, e.width, 1e-3f);
    EXPECT_NEAR(r.height, e.height, 1e-3f);
}

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        world.screen().setSize(1920, 1080);
        canvasObject.addComponent<EventSystem>();
        canvas = &canvasObject.addComponent<Canvas>();
        canvas->referenceResolution = {1920, 1080};
    }

    // A child element of `parent` with an image, placed by anchors around a point.
    Image& AddImage(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 size,
                    Vec2 offset = {}) {
        GameObject& o = world.createObject(name, &parent);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.sizeDelta = size;
        rt.anchoredPosition = offset;
        return o.addComponent<Image>();
    }

    void Press(Vec2 p) {
        world.input().injectPointer(true, p);
        world.step();
    }
    void Release(Vec2 p) {
        world.input().injectPointer(false, p);
        world.step();
    }

    World world;
    GameObject& canvasObject = world.createObject("Canvas");
    Canvas* canvas = nullptr;
};

TEST_F(UiTest, LayoutFollowsScreenSizeAndAnchors) {
    Image& corner = AddImage("corner", canvasObject, {1, 1}, {200, 100}, {-150, -80});
    GameObject& bar = world.createObject("bar", &canvasObject);
    auto& barRt = bar.addComponent<RectTransform>();
    barRt.anchorMin = {0, 0};
    barRt.anchorMax = {1, 0};
    barRt.pivot = {0.5f, 0};
    barRt.sizeDelta = {-40, 120};
    Image& inBar = AddImage("in_bar", bar, {0, 0.5f}, {100, 100}, {60, 0});

    // Reference resolution: canvas units are pixels.
    ExpectRect(corner.placement().screenRect(), {1670, 950, 200, 100});
    ExpectRect(PlaceUi(bar).screenRect(), {20, 0, 1880, 120});
    ExpectRect(inBar.placement().screenRect(), {30, 10, 100, 100});

    // Half the width, matching width: everything halves; the bar still spans the screen.
    world.screen().setSize(960, 720);
    canvas->matchWidthOrHeight = 0;
    ExpectRect(corner.placement().screenRect(), {835, 655, 100, 50});
    ExpectRect(PlaceUi(bar).screenRect(), {10, 0, 940, 60});
    ExpectRect(inBar.placement().screenRect(), {15, 5, 50, 50});

    // A scaled parent scales its children about its pivot, the bar's bottom middle (480, 0):
    // the child's corner at (15, 5) moves to 480 + 2 × (15 - 480) = -450 and 2 × 5.
    bar.transform().setLocalScale({2, 2, 1});
    ExpectRect(inBar.placement().screenRect(), {-450, 10, 100, 100});

    // Outside a canvas there is no placement.
    GameObject& loose = world.createObject("loose");
    EXPECT_EQ(PlaceUi(loose).canvas, nullptr);
    EXPECT_FALSE(PlaceUi(loose).contains({0, 0}));
}

TEST_F(UiTest, HitTestFindsFrontmostRaycastTarget) {
    Image& back = AddImage("back", canvasObject, {0.5f, 0.5f}, {400, 400});
    Image& front = AddImage("front", canvasObject, {0.5f, 0.5f}, {100, 100});
    const Vec2 centre{960, 540}, edge{960 + 150, 540};

    EXPECT_EQ(UiRaycast(world, centre), &front);  // later siblings draw on top
    EXPECT_EQ(UiRaycast(world, edge), &back);
    EXPECT_EQ(UiRaycast(world, {10, 10}), nullptr);
    EXPECT_FALSE(IsPointerOverUI(world, {10, 10}));

    front.raycastTarget = false;
    EXPECT_EQ(UiRaycast(world, centre), &back);
    front.raycastTarget = true;
    front.gameObject().setActive(false);
    EXPECT_EQ(UiRaycast(world, centre), &back);
    back.setEnabled(false);
    EXPECT_EQ(UiRaycast(world, centre), nullptr);
    back.setEnabled(true);

    // A canvas with a higher sorting order is in front, whatever the hierarchy says.
    GameObject& popupCanvas = world.createObject("Popups");
    popupCanvas.addComponent<Canvas>().sortingOrder = 10;
    Image& popup = AddImage("popup", popupCanvas, {0.5f, 0.5f}, {50, 50});
    canvas->sortingOrder = 20;
    EXPECT_EQ(UiRaycast(world, centre), &back);
    canvas->sortingOrder = 0;
    EXPECT_EQ(UiRaycast(world, centre), &popup);

    world.input().injectPointerMove(centre);
    world.step();
    EXPECT_TRUE(IsPointerOverUI(world));
}

struct Clicks {
    int press = 0, release = 0, click = 0;
    void Watch(Button& b) {
        b.onPress.addListener([this] { ++press; });
        b.onRelease.addListener([this] { ++release; });
        b.onClick.addListener([this] { ++click; });
    }
};

TEST_F(UiTest, ButtonPressReleaseAndClick) {
    Image& image = AddImage("button", canvasObject, {0.5f, 0.5f}, {200, 100});
    auto& button = image.gameObject().addComponent<Button>();
    // The label is what the pointer hits; the click still goes to the button above it.
    Image& label = AddImage("label", image.gameObject(), {0.5f, 0.5f}, {50, 50});
    (void)label;
    Clicks n;
    n.Watch(button);
    const Vec2 on{960, 540}, off{100, 100};

    Press(on);
    EXPECT_EQ(n.press, 1);
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(image.drawColor(), button.pressedColor);
    Release(on);
    EXPECT_EQ(n.release, 1);
    EXPECT_EQ(n.click, 1);
    EXPECT_EQ(image.drawColor(), Color::white());

    // Pressed on it, released elsewhere: a release but no click.
    Press(on);
    world.input().injectPointerMove(off);
    world.step();
    EXPECT_FALSE(button.isPressed());
    Release(off);
    EXPECT_EQ(n.press, 2);
    EXPECT_EQ(n.release, 2);
    EXPECT_EQ(n.click, 1);

    // Pressed elsewhere, released on it: nothing.
    Press(off);
    Release(on);
    EXPECT_EQ(n.press, 2);
    EXPECT_EQ(n.click, 1);

    // Tapped within one frame: press, release and click together.
    world.input().injectPointer(true, on);
    world.input().injectPointer(false, on);
    world.step();
    EXPECT_EQ(n.press, 3);
    EXPECT_EQ(n.click, 2);

    // Not interactable: nothing at all, and the disabled tint.
    button.interactable = false;
    Press(on);
    Release(on);
    EXPECT_EQ(n.press, 3);
    EXPECT_EQ(n.release, 3);
    EXPECT_EQ(n.click, 2);
    EXPECT_EQ(image.drawColor(), button.disabledColor);

    // Turned off while held: the release does nothing.
    button.interactable = true;
    Press(on);
    button.interactable = false;
    Release(on);
    EXPECT_EQ(n.press, 4);
    EXPECT_EQ(n.release, 3);
    EXPECT_EQ(n.click, 2);
}

TEST_F(UiTest, ClickGoesToTheButtonInFrontAndListenersCanBeRemoved) {
    Image& lower = AddImage("lower", canvasObject, {0.5f, 0.5f}, {200, 200});
    auto& lowerButton = lower.gameObject().addComponent<Button>();
    Image& cover = AddImage("cover", canvasObject, {0.5f, 0.5f}, {400, 400});
    (void)cover;
    int clicks = 0;
    const auto id = lowerButton.onClick.addListener([&] { ++clicks; });

    Press({960, 540});
    Release({960, 540});
    EXPECT_EQ(clicks, 0);  // a plain image in front swallows the tap

    cover.raycastTarget = false;
    Press({960, 540});
    Release({960, 540});
    EXPECT_EQ(clicks, 1);

    lowerButton.onClick.removeListener(id);
    Press({960, 540});
    Release({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, FilledImageShowsItsFillAmount) {
    Image& bar = AddImage("bar", canvasObject, {0.5f, 0.5f}, {400, 40});
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillOrigin = FillOrigin::Left;
    bar.setFillAmount(0.25f);
    auto poly = bar.screenPolygon();
    ASSERT_EQ(poly.size(), 4u);
    EXPECT_NEAR(poly[0].position.x, 760, 1e-3f);
    EXPECT_NEAR(poly[1].position.x, 860, 1e-3f);
    EXPECT_NEAR(PolygonArea(poly), 100 * 40, 1e-2f);

    bar.setFillAmount(-3);
    EXPECT_EQ(bar.fillAmount, 0);
    EXPECT_TRUE(bar.screenPolygon().empty());

    bar.type = ImageType::Simple;  // a simple image ignores the amount
    EXPECT_NEAR(PolygonArea(bar.screenPolygon()), 400 * 40, 1e-2f);
}

}  // namespace
}  // namespace engine
