// Transforms (angles, composition, world setters) and camera conversions.
#include <gtest/gtest.h>

#include "support.hpp"

using namespace engine;

namespace {

// Compares each component within 1e-4, because rotations go through float arithmetic and do not
// land on exact values.
void expectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(Transform, AnglesAreReportedInZeroTo360) {
    World w;
    Transform& t = w.createObject("T").transform();
    const std::pair<float, float> cases[] = {
        {-90, 270}, {725, 5}, {360, 0}, {-720, 0}, {359.5f, 359.5f}, {-0.0001f, 359.9999f}, {0, 0}};
    for (const auto& [set, reported] : cases) {
        // Whole turns are dropped first: 725 is two turns and 5 degrees, and -90 comes back as
        // 270. The range includes 0 but not 360.
        t.setLocalEulerZ(set);
        EXPECT_NEAR(t.localEulerZ(), reported, 1e-3f) << set;
        EXPECT_GE(t.eulerZ(), 0.0f);
        EXPECT_LT(t.eulerZ(), 360.0f);
    }
    t.setLocalEulerZ(350);
    // 350 + 20 = 370, which must wrap to 10 after a relative turn as well.
    t.Rotate(20);
    EXPECT_NEAR(t.eulerZ(), 10, 1e-4f);
}

TEST(Transform, ParentRotationAndScaleCompose) {
    World w;
    GameObject& parent = w.createObject("Parent");
    GameObject& child = w.createObject("Child", &parent);
    Transform& p = parent.transform();
    Transform& c = child.transform();
    p.setLocalPosition({10, 0, 1});
    p.setLocalEulerZ(90);
    p.setLocalScale({2, 2, 1});
    c.setLocalPosition({1, 0, 0.5f});
    c.setLocalEulerZ(45);
    c.setLocalScale({3, 1, 1});

    // The child's (1, 0, 0.5) is scaled to (2, 0, 0.5), turned by 90 degrees to (0, 2, 0.5) and
    // then moved by (10, 0, 1), which gives (10, 2, 1.5).
    expectNear(c.position(), {10, 2, 1.5f}, "child x axis is the parent's y axis, twice as long");
    EXPECT_NEAR(c.eulerZ(), 135, 1e-4f);
    expectNear(c.lossyScale(), {6, 2, 1}, "scales multiply");
    // The point is stretched by 3 and then by 2 to a length of 6 and turned by 45 + 90 = 135
    // degrees. That adds about (-4.24, 4.24) to the child's position.
    expectNear(c.TransformPoint({1, 0, 0}),
               Vec3{10, 2, 1.5f} + Vec3{-3 * 1.41421f, 3 * 1.41421f, 0},
               "a local point goes through both maps");
    expectNear(c.InverseTransformPoint(c.TransformPoint({0.3f, -2, 4})), {0.3f, -2, 4},
               "round trip");

    c.setPosition({0, 0, 0});
    expectNear(c.position(), {0, 0, 0}, "world setter");
    // The same steps undone in reverse: subtracting the parent's position gives (-10, 0, -1),
    // turning back by 90 degrees gives (0, 10, -1), and halving x and y gives (0, 5, -1).
    expectNear(c.localPosition(), {0, 5, -1}, "world origin seen from the parent");
    c.setEulerZ(30);
    EXPECT_NEAR(c.localEulerZ(), 300, 1e-4f) << "30 - 90, brought into [0, 360)";

    c.setLocalEulerZ(0);
    c.setPosition({0, 0, 0});
    // The distance is one world unit, in spite of the parent's scale of 2 and the child's scale of
    // 3.
    c.Translate({1, 0, 0});  // along its own x, which is world y (parent turned 90)
    expectNear(c.position(), {0, 1, 0}, "Translate in self space");
    c.Translate({1, 0, 0}, Space::World);
    expectNear(c.position(), {1, 1, 0}, "Translate in world space");
}

TEST(Transform, ReparentingKeepsWorldOrLocalOnRequest) {
    World w;
    GameObject& a = w.createObject("A");
    a.transform().setLocalPosition({5, 5, 0});
    a.transform().setLocalEulerZ(90);
    a.transform().setLocalScale({2, 2, 1});
    GameObject& o = w.createObject("O");
    o.transform().setLocalPosition({1, 1, 0});
    o.transform().setLocalEulerZ(10);

    // The new parent is turned by 90 degrees and doubled in size, so the world values hold only if
    // O's local position, angle and scale are all worked out anew.
    o.setParent(&a, true);
    expectNear(o.transform().position(), {1, 1, 0}, "keepWorld position");
    EXPECT_NEAR(o.transform().eulerZ(), 10, 1e-3f);
    expectNear(o.transform().lossyScale(), {1, 1, 1}, "keepWorld scale");

    GameObject& q = w.createObject("Q");
    q.transform().setLocalPosition({1, 0, 0});
    // Here the local values stay and the world ones follow: (1, 0) is doubled and turned to (0,
    // 2), and adding (5, 5) gives (5, 7).
    q.setParent(&a);
    expectNear(q.transform().localPosition(), {1, 0, 0}, "local kept by default");
    expectNear(q.transform().position(), {5, 7, 0}, "so the world position moves");
}

TEST(Camera, ScreenToWorldForAnyScreenSize) {
    World w;
    w.screen().setSize(800, 600);
    GameObject& o = w.createObject("Cam");
    auto& cam = o.addComponent<Camera>();
    // Half the height of the view in world units. The view is thus 6 units high and, at 800 by
    // 600, 8 wide, or 100 pixels to the unit. Pixel (600, 300) lies 200 pixels right of the
    // centre, so its x is 1 + 2 = 3. Pixel y grows upwards from the bottom left corner.
    cam.orthographicSize = 3;
    o.transform().setPosition({1, 2, -10});

    EXPECT_FLOAT_EQ(cam.aspect(), 800.0f / 600.0f);
    const struct {
        Vec2 px;
        Vec2 world;
    } cases[] = {
        {{400, 300}, {1, 2}}, {{0, 0}, {-3, -1}}, {{800, 600}, {5, 5}}, {{600, 300}, {3, 2}}};
    for (const auto& c : cases) {
        const Vec2 got = cam.screenToWorld(c.px);
        EXPECT_NEAR(got.x, c.world.x, 1e-4f);
        EXPECT_NEAR(got.y, c.world.y, 1e-4f);
        const Vec2 back = cam.worldToScreen(Vec3(c.world));
        EXPECT_NEAR(back.x, c.px.x, 1e-2f);
        EXPECT_NEAR(back.y, c.px.y, 1e-2f);
    }
    EXPECT_NEAR(cam.viewSize().x, 8, 1e-4f);

    o.transform().setEulerZ(90);  // a turned camera turns the view
    // Two units to the right of the centre on the screen are now two units up in the world, from
    // (1, 2) to (1, 4).
    const Vec2 right = cam.screenToWorld({600, 300});
    EXPECT_NEAR(right.x, 1, 1e-4f);
    EXPECT_NEAR(right.y, 4, 1e-4f);
}

// Removes the candidates one after another to show the order of choice: a tagged camera of the
// active scene, a tagged one of another scene, an untagged one of the active scene, and then null.
// Disabling the component and deactivating the object both take a camera out.
TEST(Camera, MainPrefersTheTaggedCameraOfTheActiveScene) {
    World w;
    Scene& other = w.createScene("Other");
    Scene& active = w.createScene("Active");
    w.setActiveScene(active);
    auto& otherTagged = other.createObject("OtherMain").addComponent<Camera>();
    otherTagged.gameObject().setTag("MainCamera");
    auto& plain = active.createObject("Plain").addComponent<Camera>();
    EXPECT_EQ(Camera::main(w), &otherTagged) << "tagged beats untagged";

    auto& tagged = active.createObject("Main").addComponent<Camera>();
    tagged.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(w), &tagged);
    tagged.setEnabled(false);
    otherTagged.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(w), &plain);
    plain.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(w), nullptr);
    EXPECT_TRUE(w.cameras().empty()) << "disabled cameras leave the list";
}

}  // namespace
