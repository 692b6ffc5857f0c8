/*
 * Checks which renderers are drawn and in what order. The fixture sets up three sorting layers,
 * one shared sprite and a camera, and the tests add objects to the world and compare the names in
 * the resulting draw list, which runs from back to front. Sprites, lines and camera canvases are
 * sorted together in a camera's pass, while overlay canvases go to a separate list. Geometry is
 * checked on the renderers themselves, through their world quads, bounds and line points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/world.hpp"
#include "engine/media/render_list.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

class RenderListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The layer list is reached through project(), outside the fixture, so it outlives a test
        // and TearDown has to clear it. Position in the list gives the drawing order, with
        // "Background" at the back.
        SortingLayers::project().set({"Background", "Default", "Front"});
        // At 100 pixels per unit the sprite measures 1 by 0.5 world units, the numbers the quad
        // test builds on.
        sprite->width = 100;
        sprite->height = 50;
        sprite->pixelsPerUnit = 100;
        // The camera looks along positive z from -10, so a larger z is farther away: an object at
        // z 5 is 15 units off and one at z -1 is 9.
        cameraObject.transform().setLocalPosition({0, 0, -10});
        camera = &cameraObject.addComponent<Camera>();
    }
    void TearDown() override { SortingLayers::project().set({}); }

    SpriteRenderer& AddSprite(const std::string& name, const std::string& layer, int order,
                              float z = 0, GameObject* parent = nullptr) {
        GameObject& o = parent ? world.createObject(name, parent) : world.createObject(name);
        o.transform().setLocalPosition({0, 0, z});
        auto& r = o.addComponent<SpriteRenderer>();
        // The handle is made from a raw pointer; the fixture's shared_ptr is what keeps the sprite
        // alive.
        r.sprite = Handle<Sprite>(sprite.get());
        r.sortingLayerName = layer;
        r.sortingOrder = order;
        return r;
    }

    // Takes the name of whichever source an item points to, which lets one comparison cover
    // sprites, lines, images and texts.
    std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> out;
        for (const DrawItem& i : items) {
            if (i.sprite) out.push_back(i.sprite->name());
            if (i.line) out.push_back(i.line->name());
            if (i.image) out.push_back(i.image->name());
            if (i.text) out.push_back(i.text->name());
        }
        return out;
    }

    // Must stay ahead of cameraObject, whose initialiser creates an object in this world; members
    // are initialised in order of declaration.
    World world;
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    GameObject& cameraObject = world.createObject("Camera");
    Camera* camera = nullptr;
};

TEST_F(RenderListTest, BackToFrontByLayerThenOrderThenZThenHierarchy) {
    // The objects are added out of drawing order so that creation order alone cannot pass. Layer
    // outweighs order: "background" with 100 comes first and "front_layer" with -5 comes last.
    // Within "Default" at order 0, z decides (5, then 0, then -1), and the two at z 0 keep their
    // hierarchy order. The unknown layer counts as "Default", so its order of 1 puts it just
    // before order 2.
    AddSprite("front_layer", "Front", -5);
    AddSprite("default_order_2", "Default", 2);
    AddSprite("default_far", "Default", 0, 5);
    AddSprite("default_near", "Default", 0, -1);
    AddSprite("background", "Background", 100);
    AddSprite("tie_first", "Default", 0, 0);
    AddSprite("tie_second", "Default", 0, 0);
    AddSprite("unknown_layer_is_default", "NoSuchLayer", 1);

    EXPECT_EQ(Names(BuildRenderList(world, *camera)),
              (std::vector<std::string>{"background", "default_far", "tie_first", "tie_second",
                                        "default_near", "unknown_layer_is_default",
                                        "default_order_2", "front_layer"}));
}

TEST_F(RenderListTest, OnlyVisibleRenderersOfShownLayers) {
    AddSprite("shown", "Default", 0);
    AddSprite("inactive", "Default", 0).gameObject().setActive(false);
    AddSprite("disabled", "Default", 0).setEnabled(false);
    AddSprite("no_sprite", "Default", 0).sprite = nullptr;
    // At x = 100 the sprite lies outside the camera's view, so it is dropped although it is active
    // and enabled.
    AddSprite("far_away", "Default", 0).transform().setLocalPosition({100, 0, 0});
    GameObject& parent = world.createObject("hidden_parent");
    AddSprite("child_of_inactive", "Default", 0, 0, &parent);
    // The child stays active itself; it must vanish because its parent is not.
    parent.setActive(false);
    auto& onLayer3 = AddSprite("layer3", "Default", 0);
    onLayer3.gameObject().setLayer(3);

    EXPECT_EQ(Names(BuildRenderList(world, *camera)),
              (std::vector<std::string>{"shown", "layer3"}));
    // Clears bit 3 of the mask, which hides objects on layer 3 and leaves the other layers shown.
    camera->cullingMask = ~(1u << 3);
    EXPECT_EQ(Names(BuildRenderList(world, *camera)), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderListTest, QuadCarriesTransformFlipAndColour) {
    sprite->pivot = {0.0f, 0.0f};  // lower-left on the object's position
    auto& r = AddSprite("s", "Default", 0);
    r.transform().setLocalPosition({1, 2, 0});
    r.transform().setLocalScale({2, 2, 1});
    r.color = Color(1, 0, 0, 0.5f);

    Quad q = r.worldQuad();
    EXPECT_FLOAT_EQ(q[0].position.x, 1);
    EXPECT_FLOAT_EQ(q[0].position.y, 2);
    EXPECT_FLOAT_EQ(q[2].position.x, 3);  // 100 px / 100 ppu × 2
    // The height is 50 / 100 * 2 = 1, so the top edge lies at 2 + 1 = 3.
    EXPECT_FLOAT_EQ(q[2].position.y, 3);
    EXPECT_EQ(r.bounds(), Rect(1, 2, 2, 1));

    // Mirrored about the pivot: the picture now extends to the left of the position, and
    // the texture runs the other way.
    r.flipX = true;
    q = r.worldQuad();
    EXPECT_FLOAT_EQ(q[0].position.x, 1);
    // The width of 2 now runs left from the pivot at x = 1, giving 1 - 2 = -1. The corner keeps
    // its index and its texture coordinate while its position moves, and that is what mirrors the
    // picture.
    EXPECT_FLOAT_EQ(q[1].position.x, -1);
    EXPECT_EQ(q[1].uv, Vec2(1, 0));
    EXPECT_EQ(r.bounds(), Rect(-1, 2, 2, 1));
    r.flipY = true;
    // The same happens vertically: the height of 1 runs down from y = 2 to y = 1.
    EXPECT_FLOAT_EQ(r.worldQuad()[2].position.y, 1);

    const auto items = BuildRenderList(world, *camera);
    ASSERT_EQ(items.size(), 1u);
    // The draw item points to its renderer, so colour and flip are read from there.
    EXPECT_EQ(items[0].sprite->color, Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(items[0].sprite->flipX);
}

TEST_F(RenderListTest, LinesSortWithSpritesAndFollowTheirSpace) {
    AddSprite("sprite_order_1", "Default", 1);
    GameObject& lo = world.createObject("line");
    lo.transform().setLocalPosition({1, 1, 0});
    auto& line = lo.addComponent<LineRenderer>();
    line.positions = {{0, 0, 0}, {1, 0, 0}};
    line.sortingOrder = 0;
    line.useWorldSpace = false;
    // In local space the object's position is added: (1, 0, 0) + (1, 1, 0) = (2, 1, 0). In world
    // space, below, the point is used as it stands.
    EXPECT_EQ(line.worldPositions()[1], Vec3(2, 1, 0));
    line.useWorldSpace = true;
    EXPECT_EQ(line.worldPositions()[1], Vec3(1, 0, 0));

    // The line was created after the sprite but has the lower order, so it is drawn first; both
    // kinds share one sort.
    EXPECT_EQ(Names(BuildRenderList(world, *camera)),
              (std::vector<std::string>{"line", "sprite_order_1"}));
    line.setPositionCount(1);  // a single point draws nothing
    EXPECT_EQ(Names(BuildRenderList(world, *camera)), (std::vector<std::string>{"sprite_order_1"}));
}

TEST_F(RenderListTest, CameraCanvasSortsAmongSpritesAndOverlayComesLast) {
    AddSprite("room", "Default", 0);
    AddSprite("front_sprite", "Front", 0);

    GameObject& bgCanvas = world.createObject("bg_canvas");
    auto& bg = bgCanvas.addComponent<Canvas>();
    bg.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    bg.worldCamera = camera->handleOf<Camera>();
    // This canvas is tied to a camera and takes part in its sort, so the layer puts its image
    // behind "room", which was created earlier.
    bg.sortingLayerName = "Background";
    world.createObject("bg_image", &bgCanvas).addComponent<Image>();

    GameObject& hud = world.createObject("hud");
    // Left in its default mode, this canvas goes to the overlay, where its children keep their
    // hierarchy order.
    hud.addComponent<Canvas>();
    world.createObject("hud_image", &hud).addComponent<Image>();
    world.createObject("hud_text", &hud).addComponent<Text>();

    const RenderFrame frame = BuildRenderFrame(world);
    // One enabled camera gives one pass; the assertion also guards the indexing below.
    ASSERT_EQ(frame.passes.size(), 1u);
    EXPECT_EQ(Names(frame.passes[0].items),
              (std::vector<std::string>{"bg_image", "room", "front_sprite"}));
    EXPECT_EQ(Names(frame.overlay), (std::vector<std::string>{"hud_image", "hud_text"}));

    // Without its camera the background canvas falls back to the overlay.
    camera->setEnabled(false);
    // The sprites are absent, as this list holds only canvas content, and the fallen-back canvas,
    // created first, comes before the hud.
    EXPECT_EQ(Names(BuildOverlayList(world)),
              (std::vector<std::string>{"bg_image", "hud_image", "hud_text"}));
}

}  // namespace
}  // namespace engine
