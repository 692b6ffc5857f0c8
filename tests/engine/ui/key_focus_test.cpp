#include <gtest/gtest.h>

#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/key_focus.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

// Counts the taps that reach a scene object.
class TapCounter final : public ComponentT<TapCounter> {
  public:
    int taps = 0;
    void OnTap() override { ++taps; }
};

// A 1920x1080 screen: a camera over the scene, a canvas with buttons, and the focus.
class KeyFocusTest : public ::testing::Test {
  protected:
    KeyFocusTest() {
        world.screen().setSize(1920, 1080);
        GameObject& cam = world.createObject("Camera");
        cam.addComponent<Camera>();
        cam.transform().setPosition({0, 0, -10});
        canvasObject.addComponent<EventSystem>();
        canvasObject.addComponent<Canvas>().referenceResolution = {1920, 1080};
        focus = &world.createObject("Focus").addComponent<KeyFocus>();
        focus->takesTaps = [](const GameObject& o) { return o.getComponent<TapCounter>(); };
    }

    Button& AddButton(const std::string& name, Vec2 anchor, int& clicks) {
        GameObject& o = world.createObject(name, &canvasObject);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.sizeDelta = {200, 100};
        o.addComponent<Image>();
        auto& b = o.addComponent<Button>();
        b.onClick.addListener([&clicks] { ++clicks; });
        return b;
    }
    GameObject& AddSceneObject(const std::string& name, Vec2 at) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<BoxCollider2D>();
        return o;
    }

    void Key(engine::Key k) {
        world.input().injectKey(k, true);
        world.step();
        world.input().injectKey(k, false);
        world.step();
    }
    std::string Focused() {
        const auto t = focus->focused();
        return t && t->object ? t->object->name() : "";
    }

    World world;
    GameObject& canvasObject = world.createObject("Canvas");
    KeyFocus* focus = nullptr;
};

TEST_F(KeyFocusTest, KeysWalkWhatIsInReachInReadingOrderAndTheRingFollows) {
    int clicks = 0;
    AddButton("top_right", {0.8f, 0.9f}, clicks);
    AddButton("top_left", {0.2f, 0.9f}, clicks);
    AddButton("bottom", {0.5f, 0.1f}, clicks);
    AddButton("off", {0.5f, 0.5f}, clicks).interactable = false;
    // A button under a popup panel cannot be pressed by a finger, nor reached by the keys.
    AddButton("covered", {0.5f, 0.3f}, clicks);
    GameObject& panel = world.createObject("panel", &canvasObject);
    auto& prt = panel.addComponent<RectTransform>();
    prt.anchorMin = prt.anchorMax = {0.5f, 0.3f};
    prt.sizeDelta = {400, 200};
    panel.addComponent<Image>();
    AddSceneObject("chest", {3, 0}).addComponent<TapCounter>();
    AddSceneObject("rock", {-3, 0});  // takes no taps

    world.step();
    EXPECT_FALSE(focus->ringShown());
    EXPECT_EQ(Focused(), "");

    // The scene's chest first, then the buttons: the top row left to right, then the bottom.
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "chest");
    GameObject* ring = world.findObject("Focus/KeyFocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeInHierarchy());
    // The ring surrounds the chest's collider on screen: 1 unit is 108 pixels here.
    const auto t = focus->focused();
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->rect.center().x, 960.0f + 3 * 108.0f, 1.0f);
    EXPECT_NEAR(t->rect.width, 108.0f, 1.0f);

    Key(Key::Down);
    EXPECT_EQ(Focused(), "top_left");
    Key(Key::Right);
    EXPECT_EQ(Focused(), "top_right");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "bottom");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "chest");  // wraps
    Key(Key::Up);
    EXPECT_EQ(Focused(), "bottom");
    world.input().injectPad(PadButton::Up, true);
    world.step();
    EXPECT_EQ(Focused(), "top_right");

    // The panel closes: what it covered comes into reach.
    panel.setActive(false);
    bool found = false;
    for (const auto& target : focus->targets()) found = found || target.object->name() == "covered";
    EXPECT_TRUE(found);

    // Going back to the pointer hides the ring.
    world.input().injectPointer(true, {5, 5});
    world.step();
    EXPECT_FALSE(focus->ringShown());
    EXPECT_FALSE(ring->activeInHierarchy());
    EXPECT_EQ(clicks, 0);
}

TEST_F(KeyFocusTest, ReturnSpaceAndPadATapWhatIsFocusedAsAFingerWould) {
    int clicks = 0;
    AddButton("ok", {0.5f, 0.9f}, clicks);
    auto& chest = AddSceneObject("chest", {0, 0}).addComponent<TapCounter>();

    // With two things in reach, the first press only shows where the focus is.
    Key(Key::Return);
    EXPECT_EQ(Focused(), "chest");
    EXPECT_EQ(chest.taps, 0);
    Key(Key::Return);
    world.step();
    EXPECT_EQ(chest.taps, 1);
    EXPECT_EQ(Focused(), "chest");  // our own tap keeps the ring

    Key(Key::Tab);
    EXPECT_EQ(Focused(), "ok");
    Key(Key::Space);
    world.step();
    EXPECT_EQ(clicks, 1);
    world.input().injectPad(PadButton::A, true);
    for (int i = 0; i < 3; ++i) world.step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(chest.taps, 1);
}

TEST_F(KeyFocusTest, ALoneTargetIsPressedAtOnceAndWalkingKeepsLeftAndRight) {
    int clicks = 0;
    AddButton("next_page", {0.5f, 0.1f}, clicks);
    Key(Key::Space);
    world.step();
    EXPECT_EQ(clicks, 1);

    AddButton("second", {0.9f, 0.1f}, clicks);
    EXPECT_EQ(Focused(), "next_page");
    // Something walks with the arrows this frame: they leave the focus where it is.
    world.input().injectKey(Key::Right, true);
    focus->reserveLeftRight();
    world.step();
    EXPECT_EQ(Focused(), "next_page");
    world.input().injectKey(Key::Right, false);
    world.step();
    world.input().injectKey(Key::Right, true);
    world.step();
    EXPECT_EQ(Focused(), "second");
}

}  // namespace
}  // namespace engine
