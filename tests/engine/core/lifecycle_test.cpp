// Component steps: their order, when they run, and the order of the slots in a frame.
#include <gtest/gtest.h>

#include "support.hpp"

using namespace engine;
using enginetest::Log;
using enginetest::Probe;
using Lines = std::vector<std::string>;

namespace {

TEST(Lifecycle, StepsRunInOrderAndStartOnce) {
    Log log;
    World w;
    GameObject& parent = w.createObject("Parent");
    GameObject& o = w.createObject("O", &parent);
    o.addComponent<Probe>(log, "p");
    EXPECT_EQ(log.lines, (Lines{"p:Awake", "p:OnEnable"})) << "a live object awakes at once";

    w.step();
    w.step();
    EXPECT_EQ(log.lines, (Lines{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate",
                                "p:Update", "p:LateUpdate"}));

    log.clear();
    // Only the parent is switched, yet the child's component gets OnDisable and OnEnable, since
    // being active depends on the ancestors too.
    parent.setActive(false);
    w.step();
    parent.setActive(true);
    o.setActive(true);  // no change: nothing more
    w.step();
    EXPECT_EQ(log.lines, (Lines{"p:OnDisable", "p:OnEnable", "p:Update", "p:LateUpdate"}))
        << "no steps while inactive, and no second Start";

    log.clear();
    o.getComponent<Probe>()->setEnabled(false);
    w.step();
    o.getComponent<Probe>()->setEnabled(true);
    EXPECT_EQ(log.lines, (Lines{"p:OnDisable", "p:OnEnable"}));

    log.clear();
    Destroy(parent);
    EXPECT_TRUE(log.lines.empty()) << "the steps of destruction wait for the end of the frame";
    w.step();
    EXPECT_EQ(log.lines, (Lines{"p:OnDisable", "p:OnDestroy"}));
}

TEST(Lifecycle, BuildingDefersAwakeUntilTheTreeExists) {
    Log log;
    World w;
    // B is switched off before its Probe is added and C sits below it, so both are awoken without
    // being enabled. D comes last because the order is a depth-first walk: A, B, C, then the next
    // root.
    w.loadScene("Room", [&](Scene& s) {
        GameObject& a = s.createObject("A");
        a.addComponent<Probe>(log, "a");
        GameObject& b = w.createObject("B", &a);
        b.setActive(false);
        b.addComponent<Probe>(log, "b");
        w.createObject("C", &b).addComponent<Probe>(log, "c");
        s.createObject("D").addComponent<Probe>(log, "d");
        EXPECT_TRUE(log.lines.empty()) << "nothing runs while the scene is built";
    });
    EXPECT_EQ(log.lines,
              (Lines{"a:Awake", "b:Awake", "c:Awake", "d:Awake", "a:OnEnable", "d:OnEnable"}))
        << "every Awake in hierarchy order, inactive ones too, then OnEnable where active";

    log.clear();
    // The second argument lets the search find the inactive B. Activating it enables C as well,
    // and neither awakes a second time.
    w.findObject("/A/B", true)->setActive(true);
    EXPECT_EQ(log.lines, (Lines{"b:OnEnable", "c:OnEnable"}));
}

// Between beginBuild and endBuild no Awake runs, so the object is destroyed before its component
// has awoken. OnDisable and OnDestroy are then left out too, since there was no Awake for them to
// undo.
TEST(Lifecycle, NeverAwokenComponentsGetNoDestroyStep) {
    Log log;
    World w;
    w.beginBuild();
    GameObject& o = w.createObject("O");
    o.addComponent<Probe>(log, "p");
    Destroy(o);
    w.endBuild();
    w.step();
    EXPECT_TRUE(log.lines.empty());
}

// Activates another object from its Update.
class Activator : public ComponentT<Activator> {
  public:
    Handle<GameObject> target;
    // Tests the handle first because it reads none once the target is destroyed. The activeSelf
    // test skips the call while the target is already switched on.
    void Update() override {
        if (target && !target->activeSelf()) target->setActive(true);
    }
};

TEST(Lifecycle, ActivatedDuringAFrameStartsInTheNext) {
    Log log;
    World w;
    GameObject& late = w.createObject("Late");
    late.addComponent<Probe>(log, "late");
    late.setActive(false);
    w.createObject("First").addComponent<Activator>().target = &late;
    log.clear();

    // Late is enabled inside First's Update, and that frame gives it nothing else, not even
    // LateUpdate. Start waits for the next frame and comes before its first Update.
    w.step();
    EXPECT_EQ(log.lines, (Lines{"late:OnEnable"}));
    w.step();
    EXPECT_EQ(log.lines, (Lines{"late:OnEnable", "late:Start", "late:Update", "late:LateUpdate"}));
}

TEST(Lifecycle, FrameStepsFollowTheCurrentHierarchyOrder) {
    Log log;
    World w;
    GameObject& a = w.createObject("A");
    a.addComponent<Probe>(log, "a");
    GameObject& b = w.createObject("B");
    b.addComponent<Probe>(log, "b");
    w.step();
    // Returns the Update lines logged since the last call and empties the log, so each check sees
    // one frame. The colon in the suffix keeps LateUpdate lines out.
    const auto updates = [&log] {
        std::vector<std::string> out;
        for (const auto& l : log.lines)
            if (l.ends_with(":Update")) out.push_back(l);
        log.clear();
        return out;
    };
    updates();

    b.setAsFirstSibling();
    w.step();
    EXPECT_EQ(updates(), (Lines{"b:Update", "a:Update"}));
    w.createObject("C", &a).addComponent<Probe>(log, "c");  // between frames: runs in the next
    w.step();
    EXPECT_EQ(updates(), (Lines{"b:Update", "a:Update", "c:Update"}));

    // A becomes a child of B and keeps C below it. Walked depth-first, the new tree gives B, A, C,
    // the same order as the two roots gave before.
    a.setParent(&b);
    w.step();
    EXPECT_EQ(updates(), (Lines{"b:Update", "a:Update", "c:Update"}));
}

TEST(Lifecycle, PauseReachesActiveComponentsOnceEachWay) {
    Log log;
    World w;
    w.createObject("On").addComponent<Probe>(log, "on");
    GameObject& off = w.createObject("Off");
    off.addComponent<Probe>(log, "off");
    off.setActive(false);
    log.clear();

    w.pause(true);
    w.pause(true);
    w.pause(false);
    EXPECT_EQ(log.lines, (Lines{"on:Pause", "on:Resume"}));
}

// Records each slot of the frame it takes part in.
class SlotProbe : public ComponentT<SlotProbe> {
  public:
    Log* log = nullptr;
    void Start() override { log->add("start"); }
    void Update() override { log->add("update"); }
    // Destroying the object here shows that the frame is still rendered first: OnDisable and
    // OnDestroy follow the render slot.
    void LateUpdate() override {
        log->add("late");
        Destroy(gameObject());
    }
    void OnPointerDown() override { log->add("tap-event"); }
    void OnTriggerEnter2D(Collider2D&) override { log->add("trigger"); }
    void OnDisable() override { log->add("disable"); }
    void OnDestroy() override { log->add("destroy"); }
    void Scheduled() { log->add("scheduled"); }
    // Suspends at co_await and logs only when it is resumed, which marks the slot of routines.
    Routine Resumed() {
        co_await NextFrame{};
        log->add("routine");
    }
};

TEST(FrameOrder, SlotsRunInTheDocumentedOrder) {
    Log log;
    World w;
    GameObject& cam = w.createObject("Camera");
    cam.addComponent<Camera>();

    GameObject& o = w.createObject("Thing");
    auto& zone = o.addComponent<BoxCollider2D>();
    zone.isTrigger = true;
    zone.size = {2, 2};
    auto& probe = o.addComponent<SlotProbe>();
    probe.log = &log;
    probe.Invoke(&SlotProbe::Scheduled, 0.0f);
    probe.StartRoutine(probe.Resumed());

    GameObject& body = w.createObject("Body");
    // The zone spans x -1 to 1. The circle must reach further than 0.5 to touch it, but less than
    // 1.5, or it would cover the zone's centre, where the pointer goes down.
    body.transform().setPosition({1.5f, 0, 0});  // overlaps the zone's right edge only
    body.addComponent<Rigidbody2D>();
    body.addComponent<CircleCollider2D>();

    w.setRenderer([&](World&) { log.add("render"); });
    w.input().injectPointer(true, w.screen().size() * 0.5f);  // the zone's centre
    w.step();
    // Pointer and trigger handlers come before Start in an object's first frame, so they cannot
    // count on anything Start sets up.
    EXPECT_EQ(log.lines, (Lines{"tap-event", "trigger", "start", "update", "scheduled", "routine",
                                "late", "render", "disable", "destroy"}));
}

}  // namespace
