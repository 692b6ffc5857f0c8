// The game on the screens it supports: a phone of 19.5:9 with a notch, a 4:3 tablet and a
// phone held upright (the browser's page takes the phone's shape). At each step of a new game
// every control the player can use must lie on the screen, inside its safe area, and be the
// frontmost thing at its centre; every popup's buttons must lie inside the safe area too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/driver/object_paths.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_raycast.hpp"
#include "tests/game/GameFlowTest.hpp"

namespace exploretest {
namespace {

// The safe area is given in pixels as x, y, width and height. For the phone, 132 + 2076 = 2208,
// which leaves another 132 of the 2340 pixels on the far side; 63 + 1017 = 1080 reaches the edge
// of the height.
struct Shape {
    const char* name;
    int width, height;
    engine::PixelRect safeArea;
};

class ScreenShapes : public oldhouse_test::GameFlowTest,
                     public ::testing::WithParamInterface<Shape> {
  protected:
    ScreenShapes() : GameFlowTest(oldhouse_test::sourcePath("tests/game/exploration/flows")) {}

    engine::World& World() { return driver->world(); }
    // Gives null when the path leads to no object. Both fault finders turn that into a fault of
    // its own, so a renamed object fails the test instead of passing with nothing to check.
    engine::GameObject* Object(const std::string& path) {
        return engine::resolvePath(World(), driver->registry(), path).object;
    }
    // The rectangle must lie wholly inside, give or take the slack on each side. With the safe
    // area starting at x = 132, a control starting at 131.6 passes and one at 131.4 does not.
    bool InsideSafeArea(const engine::Rect& r) {
        const engine::Rect safe = World().screen().safeArea();
        constexpr float slack = 0.5f;  // rounding of the layout
        return r.xMin() >= safe.xMin() - slack && r.yMin() >= safe.yMin() - slack &&
               r.xMax() <= safe.xMax() + slack && r.yMax() <= safe.yMax() + slack;
    }

    // What is wrong with the buttons under PATH that the player can press now.
    std::vector<std::string> ButtonFaults(const std::string& path) {
        std::vector<std::string> faults;
        engine::GameObject* root = Object(path);
        if (root == nullptr) return {path + " is not there"};
        for (engine::Button* button : root->getComponentsInChildren<engine::Button>()) {
            const engine::GameObject& o = button->gameObject();
            const engine::Rect r = engine::PlaceUi(o).screenRect();
            if (!InsideSafeArea(r)) faults.push_back(o.name() + " is outside the safe area");
            // Asks what a tap at the button's centre would hit. A hit on a child, such as a label
            // or an icon, still counts as the button. A null result means nothing there takes the
            // tap, which is a fault too. One button can be reported twice, for its place and for
            // its cover.
            const engine::Graphic* top = engine::UiRaycast(World(), r.center());
            if (top == nullptr || (&top->gameObject() != &o && !top->gameObject().isChildOf(o))) {
                faults.push_back(o.name() + " is covered by " +
                                 (top != nullptr ? top->gameObject().name() : "nothing"));
            }
        }
        return faults;
    }

    // The same for scene objects tapped through their colliders (the notebook's page turns).
    std::vector<std::string> TargetFaults(const std::string& path) {
        engine::GameObject* o = Object(path);
        if (o == nullptr) return {path + " is not there"};
        const auto* collider = o->getComponent<engine::Collider2D>();
        // The first camera in front-first order does the projecting, so the world must have at
        // least one camera by now.
        const engine::Camera* camera = engine::Camera::byDepthFrontFirst(World()).front();
        if (collider == nullptr) return {path + " has no collider"};
        std::vector<std::string> faults;
        // Builds the collider's bounding box on the screen. Both corners start at the first
        // projected point and grow with the others: points at (10, 40) and (30, 20) give lo (10,
        // 20) and hi (30, 40), so a box 20 by 20. The shape must have at least one point, since
        // the first is read without a check.
        const engine::WorldShape shape = collider->worldShape();
        engine::Vec2 lo =
            camera->worldToScreen({shape.points.front().x, shape.points.front().y, 0});
        engine::Vec2 hi = lo;
        for (const engine::Vec2 p : shape.points) {
            const engine::Vec2 s = camera->worldToScreen({p.x, p.y, 0});
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        const engine::Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        if (!InsideSafeArea(r)) faults.push_back(o->name() + " is outside the safe area");
        // A scene object loses its tap to interface lying over it, so the centre is tested against
        // the interface rather than against other colliders.
        if (engine::IsPointerOverUI(World(), r.center()))
            faults.push_back(o->name() + " is under the interface");
        return faults;
    }
};

TEST_P(ScreenShapes, EveryControlIsOnScreenInsideTheSafeAreaAndUncovered) {
    options.screenW = GetParam().width;
    options.screenH = GetParam().height;
    options.safeArea = GetParam().safeArea;
    Relaunch();
    using Faults = std::vector<std::string>;

    Run("shapes_menu");
    EXPECT_EQ(ButtonFaults("/MenuCanvas/SafeArea"), Faults{});
    // The popups wait hidden under the manager's canvas: where each would show its buttons.
    engine::GameObject* popups = Object("/TheUIManager/Canvas");
    ASSERT_NE(popups, nullptr);
    for (engine::Button* button : popups->getComponentsInChildren<engine::Button>(true)) {
        const engine::GameObject& o = button->gameObject();
        EXPECT_TRUE(InsideSafeArea(engine::PlaceUi(o).screenRect()))
            << (o.parent() != nullptr ? o.parent()->name() + "/" : "") << o.name()
            << " would be outside the safe area";
    }

    Run("shapes_story");
    EXPECT_EQ(ButtonFaults("/StoryCanvas"), Faults{});
    Run("shapes_house");
    for (const char* set : {"/GameplayUI/NormalSet", "/GameplayUI/Common", "/GameplayUI/Bar",
                            "/GameplayCanvas/SafeArea"})
        EXPECT_EQ(ButtonFaults(set), Faults{}) << set;

    Run("shapes_notebook");
    EXPECT_EQ(ButtonFaults("/GameplayUI/BookSet"), Faults{});
    for (const char* turn : {"/Mainbook/Next", "/Mainbook/Previous"})
        EXPECT_EQ(TargetFaults(turn), Faults{}) << turn;

    Run("shapes_map");
    EXPECT_EQ(ButtonFaults("/GameplayUI/Map/Panel"), Faults{});
    Run("shapes_map_closed");
}

INSTANTIATE_TEST_SUITE_P(Supported, ScreenShapes,
                         ::testing::Values(Shape{"phone_notch", 2340, 1080, {132, 63, 2076, 1017}},
                                           Shape{"tablet", 2048, 1536, {0, 0, 2048, 1536}},
                                           Shape{"phone_upright", 390, 844, {0, 34, 390, 763}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace exploretest
