// Point queries on each collider shape, frontmost order, taps through cameras, trigger zones.
#include <gtest/gtest.h>

#include <optional>

#include "support.hpp"

using namespace engine;
using enginetest::Log;
using enginetest::Probe;
using Lines = std::vector<std::string>;

namespace {

TEST(Colliders, PointQueriesFollowShapeAndTransform) {
    World w;
    GameObject& boxObj = w.createObject("Box");
    auto& box = boxObj.addComponent<BoxCollider2D>();
    box.size = {2, 1};
    box.offset = {1, 0};
    boxObj.transform().setPosition({10, 0, 0});
    boxObj.transform().setEulerZ(90);  // the box now spans x 9.5..10.5, y 0..2

    GameObject& circleObj = w.createObject("Circle");
    auto& circle = circleObj.addComponent<CircleCollider2D>();
    circle.radius = 1;
    circleObj.transform().setLocalScale({3, 0.5f, 1});  // the larger scale wins: radius 3

    GameObject& polyObj = w.createObject("L");
    auto& poly = polyObj.addComponent<PolygonCollider2D>();
    poly.points = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};  // an L, concave
    polyObj.transform().setPosition({20, 0, 0});

    // Some points are chosen so that a skipped transform shows: (11.5, 0.2) lies in the box before
    // its turn of 90 degrees but not after. (22, 2) is (2, 2) in the L's own space, within its
    // bounding square but in the notch.
    const struct {
        const Collider2D* c;
        Vec2 p;
        bool inside;
    } cases[] = {
        {&box, {10, 1.5f}, true},     {&box, {11.5f, 0.2f}, false}, {&box, {10.4f, 0.1f}, true},
        {&circle, {2.9f, 0}, true},   {&circle, {0, 3.1f}, false},  {&poly, {20.5f, 3.5f}, true},
        {&poly, {23.5f, 0.5f}, true}, {&poly, {22, 2}, false},      {&poly, {19.9f, 0.5f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.c->containsPoint(c.p), c.inside)
            << c.c->gameObject().name() << " at " << c.p.x << "," << c.p.y;

    PolygonCollider2D& degenerate = w.createObject("Line").addComponent<PolygonCollider2D>();
    // Two points enclose no area, so even the middle of the line is outside.
    degenerate.points = {{0, 0}, {1, 1}};
    EXPECT_FALSE(degenerate.containsPoint({0.5f, 0.5f}));
}

TEST(Colliders, OverlapPointAllIsFrontmostFirst) {
    World w;
    // The boxes differ only in z, so the query point near the origin falls within each of them
    // unless its object is moved away afterwards.
    const auto add = [&w](const char* name, float z) -> Collider2D& {
        GameObject& o = w.createObject(name);
        o.transform().setPosition({0, 0, z});
        return o.addComponent<BoxCollider2D>();
    };
    add("Back", 5);
    add("Front", -1);
    add("MidEarlier", 0);
    add("MidLater", 0);
    // This one is nearest of all at z -9, yet it is left out, because the default mask skips its
    // layer.
    add("Ignored", -9).gameObject().setLayer(w.layerFromName("NoTap"));
    add("Off", -5).setEnabled(false);
    add("Away", 0).transform().setPosition({50, 0, 0});

    std::vector<std::string> order;
    for (Collider2D* c : Physics2D::OverlapPointAll(w, {0.1f, 0.1f}))
        order.push_back(c->gameObject().name());
    EXPECT_EQ(order, (Lines{"Front", "MidLater", "MidEarlier", "Back"}))
        << "lower z first; at equal z the later object in hierarchy order";
    EXPECT_EQ(Physics2D::OverlapPoint(w, {0.1f, 0.1f}, ~0u)->gameObject().name(), "Ignored")
        << "an explicit mask may include the NoTap layer";
    EXPECT_EQ(Physics2D::OverlapPoint(w, {30, 30}), nullptr);
}

// A camera and one tappable object per test.
class Taps : public ::testing::Test {
  protected:
    // The members below are built before this body runs, so the camera and the target already
    // exist. The log is emptied to drop the lines of the setup.
    Taps() {
        cameraObj.addComponent<Camera>();
        target.addComponent<BoxCollider2D>();
        target.addComponent<Probe>(log, "t");
        log.clear();
    }
    Vec2 over() const { return w.screen().size() * 0.5f; }
    Vec2 away() const { return {1, 1}; }
    // Injects a press (true) or a release (false) and runs one frame. Without a value nothing is
    // injected and the position is unused: the pointer stays as the last frame left it.
    void frame(std::optional<bool> press, Vec2 at) {
        if (press) w.input().injectPointer(*press, at);
        w.step();
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines)
            if (l.find("Pointer") != std::string::npos || l.ends_with("Tap")) out.push_back(l);
        return out;
    }

    // The order matters: log comes before w so that it outlives it, and the two references are
    // bound by calls on w, which must exist by then.
    Log log;
    World w;
    GameObject& cameraObj = w.createObject("Camera");
    GameObject& target = w.createObject("Target");
};

TEST_F(Taps, PressDragAndReleaseOverTheSameObjectIsATap) {
    frame(true, over());
    // A held pointer sends one drag for each frame, even when it has not moved.
    frame(std::nullopt, over());
    frame(std::nullopt, over());
    frame(false, over());
    EXPECT_EQ(events(),
              (Lines{"t:PointerDown", "t:PointerDrag", "t:PointerDrag", "t:PointerUp", "t:Tap"}));
}

TEST_F(Taps, ReleasedElsewhereIsNoTap) {
    frame(true, over());
    // The object that was pressed gets the release wherever it happens, but a tap needs the
    // release to be over that object.
    frame(false, away());
    EXPECT_EQ(events(), (Lines{"t:PointerDown", "t:PointerUp"}));

    log.clear();
    frame(true, away());  // pressed on nothing, released over the object
    frame(false, over());
    EXPECT_TRUE(events().empty());
}

TEST_F(Taps, ATapWithinOneFrameStillCounts) {
    // Both events wait in the input until the step, which handles them in order. There is no drag
    // because no frame passes with the pointer held.
    w.input().injectPointer(true, over());
    w.input().injectPointer(false, over());
    w.step();
    EXPECT_EQ(events(), (Lines{"t:PointerDown", "t:PointerUp", "t:Tap"}));
}

TEST_F(Taps, FoundThroughTheFrontCameraFirst) {
    // A second camera looks at another object; the deeper camera is asked first.
    GameObject& farCam = w.createObject("FarCamera");
    farCam.transform().setPosition({100, 0, 0});
    auto& far = farCam.addComponent<Camera>();
    GameObject& other = w.createObject("Other");
    other.transform().setPosition({100, 0, 0});
    other.addComponent<BoxCollider2D>();
    other.addComponent<Probe>(log, "o");

    // Both cameras show their own object at the middle of the screen, so depth alone decides. The
    // first camera keeps its default depth, which lies between -1 and 1, so Other gets the first
    // tap and the target the second.
    far.depth = 1;
    frame(true, over());
    frame(false, over());
    far.depth = -1;
    frame(true, over());
    frame(false, over());
    EXPECT_EQ(events(), (Lines{"o:PointerDown", "o:PointerUp", "o:Tap", "t:PointerDown",
                               "t:PointerUp", "t:Tap"}));

    // A camera that does not show the object's layer cannot find it.
    log.clear();
    far.gameObject().setActive(false);
    // Clears bit 3 alone, and the target then moves to that layer. The other camera is switched
    // off first, so that it cannot take the press.
    cameraObj.getComponent<Camera>()->cullingMask = ~(1u << 3);
    target.setLayer(3);
    frame(true, over());
    EXPECT_TRUE(events().empty());
}

TEST_F(Taps, ACameraThatPaintsItsBackgroundHidesTheOnesBehindIt) {
    // A close-up in front: its view holds nothing at the tapped point.
    GameObject& closeUp = w.createObject("CloseUp");
    closeUp.transform().setPosition({100, 0, 0});
    auto& front = closeUp.addComponent<Camera>();
    front.depth = 1;
    frame(true, over());
    frame(false, over());
    EXPECT_TRUE(events().empty());

    // No longer painting over what lies behind, the front camera lets the search go on to the next
    // one, which finds the target.
    front.clearsBackground = false;
    frame(true, over());
    frame(false, over());
    EXPECT_EQ(events(), (Lines{"t:PointerDown", "t:PointerUp", "t:Tap"}));
}

TEST(Triggers, BodiesEnteringAndLeavingAZone) {
    Log log;
    World w;
    GameObject& zone = w.createObject("Zone");
    zone.addComponent<BoxCollider2D>().isTrigger = true;
    zone.addComponent<Probe>(log, "zone");

    GameObject& walker = w.createObject("Walker");
    walker.addComponent<Rigidbody2D>();
    walker.addComponent<Probe>(log, "walker");
    GameObject& feet = w.createObject("Feet", &walker);  // the collider sits below the body
    feet.addComponent<CircleCollider2D>().radius = 0.25f;
    walker.transform().setPosition({5, 0, 0});

    GameObject& stone = w.createObject("Stone");  // no body: never reported
    stone.addComponent<CircleCollider2D>();
    stone.transform().setPosition({8, 0, 0});
    log.clear();

    const auto triggers = [&] {
        std::vector<std::string> out;
        for (const auto& l : log.lines)
            if (l.find("Trigger") != std::string::npos) out.push_back(l);
        log.clear();
        return out;
    };
    w.step();
    EXPECT_TRUE(triggers().empty());
    // Stone moves into the zone together with the walker, but only the walker has a body. Each
    // side is told of the other's collider: the zone is given Feet, and the walker, which holds
    // the body, is given Zone.
    walker.transform().setPosition({0.5f, 0, 0});
    stone.transform().setPosition({0, 0, 0});
    w.step();
    EXPECT_EQ(triggers(), (Lines{"zone:TriggerEnter(Feet)", "walker:TriggerEnter(Zone)"}));
    w.step();
    EXPECT_TRUE(triggers().empty()) << "enter is reported once";
    walker.transform().setPosition({5, 0, 0});
    w.step();
    EXPECT_EQ(triggers(), (Lines{"zone:TriggerExit(Feet)", "walker:TriggerExit(Zone)"}));

    // A trigger carried by the body itself never reports the body's own colliders.
    GameObject& sensor = w.createObject("Sensor", &walker);
    // The sensor overlaps Feet at the walker's position, x 5, while Zone is too far away to
    // matter, so a report could come only from the body's own collider.
    sensor.addComponent<BoxCollider2D>().isTrigger = true;
    sensor.addComponent<Probe>(log, "sensor");
    log.clear();
    w.step();
    EXPECT_TRUE(triggers().empty());
}

}  // namespace
