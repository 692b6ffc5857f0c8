// Hierarchy, finding, sibling order, handles, destruction, cloning and scenes.
#include <gtest/gtest.h>

#include <unordered_set>

#include "support.hpp"

using namespace engine;
using enginetest::Log;
using enginetest::Probe;

namespace {

std::vector<std::string> names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (const GameObject* o : objects) out.push_back(o->name());
    return out;
}

TEST(Hierarchy, ActiveInHierarchyFollowsEveryAncestor) {
    World w;
    GameObject& root = w.createObject("Root");
    GameObject& mid = w.createObject("Mid", &root);
    GameObject& leaf = w.createObject("Leaf", &mid);

    // activeSelf is the object's own flag and is left alone when an ancestor is switched off;
    // activeInHierarchy also takes the ancestors into account.
    root.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(leaf.activeSelf());

    // Mid's own flag is cleared while Root already hides it, so bringing Root back must not bring
    // Leaf back.
    mid.setActive(false);
    root.setActive(true);
    EXPECT_FALSE(leaf.activeInHierarchy()) << "an inactive parent still hides the leaf";
    mid.setActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());

    // Moving under an inactive parent deactivates; moving out reactivates.
    GameObject& off = w.createObject("Off");
    off.setActive(false);
    leaf.setParent(&off);
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.setParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy());
}

TEST(Hierarchy, FindsByNameAndPath) {
    World w;
    GameObject& root = w.createObject("Room");
    GameObject& shelf = w.createObject("Shelf", &root);
    GameObject& box = w.createObject("Box", &shelf);
    w.createObject("Box", &root);  // same name higher up
    GameObject& hidden = w.createObject("Hidden", &shelf);
    hidden.setActive(false);

    struct Case {
        const char* path;
        GameObject* expected;
    };
    // Paths here start at the children of root, and each name must be a direct child of the one
    // before, so Box/Shelf fails although both names exist. Unlike findObject on the world, this
    // search returns the inactive Hidden without being asked to.
    for (const Case& c :
         {Case{"Shelf", &shelf}, Case{"Shelf/Box", &box}, Case{"Shelf/Hidden", &hidden},
          Case{"Shelf/Missing", nullptr}, Case{"", nullptr}, Case{"Box/Shelf", nullptr}})
        EXPECT_EQ(root.find(c.path), c.expected) << c.path;
    // child(0) is Shelf and child(1) is the second Box; the Box below Shelf was made first but is
    // one level too deep.
    EXPECT_EQ(root.findChild("Box"), root.child(1)) << "direct children only";

    EXPECT_EQ(w.findObject("/Room/Shelf/Box"), &box);
    EXPECT_EQ(w.findObject("Shelf/Box"), &box) << "a path may start at any object";
    EXPECT_EQ(w.findObject("/Shelf"), nullptr) << "a leading slash means a root";
    EXPECT_EQ(w.findObject("/Room/Shelf/Hidden"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(w.findObject("/Room/Shelf/Hidden", true), &hidden);
}

TEST(Hierarchy, SiblingOrderCanBeChanged) {
    World w;
    GameObject& p = w.createObject("P");
    for (const char* n : {"a", "b", "c", "d"}) w.createObject(n, &p);

    p.child(0)->setAsLastSibling();
    EXPECT_EQ(names(p.children()), (std::vector<std::string>{"b", "c", "d", "a"}));
    p.findChild("d")->setAsFirstSibling();
    EXPECT_EQ(names(p.children()), (std::vector<std::string>{"d", "b", "c", "a"}));
    // Here a stands last, at index 3. Moving it to 1 pushes b and c back by one, so d, b, c, a
    // becomes d, a, b, c and b ends at index 2.
    p.findChild("a")->setSiblingIndex(1);
    EXPECT_EQ(names(p.children()), (std::vector<std::string>{"d", "a", "b", "c"}));
    EXPECT_EQ(p.findChild("b")->siblingIndex(), 2);

    // A destroyed sibling no longer counts.
    Destroy(*p.findChild("d"));
    // No step has run: the sibling index and the child count leave a destroyed object out from the
    // Destroy call onwards.
    EXPECT_EQ(p.findChild("a")->siblingIndex(), 0);
    EXPECT_EQ(p.childCount(), 3);
}

TEST(Hierarchy, ReparentingIntoItsOwnSubtreeIsRefused) {
    World w;
    GameObject& a = w.createObject("A");
    GameObject& b = w.createObject("B", &a);
    // Either call would close a loop in the parent links. Both are refused and leave the tree as
    // it was.
    a.setParent(&b);
    a.setParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(Handles, ReadNoneFromTheDestroyCall) {
    Log log;  // outlives the world, whose teardown still logs
    World w;
    GameObject& o = w.createObject("O");
    GameObject& child = w.createObject("Child", &o);
    Probe& p = o.addComponent<Probe>(log, "p");
    Handle<GameObject> ho = o.handle();
    Handle<Probe> hp = &p;
    Handle<Component> hc = hp;  // upcast
    Handle<GameObject> hChild = &child;

    Destroy(o);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hChild) << "descendants go with their parent";
    EXPECT_TRUE(ho == nullptr);
    EXPECT_TRUE(o.isDestroyed());
    // Memory is still there until the end of the frame; the steps have not run yet.
    EXPECT_EQ(o.name(), "O");
    EXPECT_EQ(log.lines.back(), "p:OnEnable");
    EXPECT_EQ(w.findObject("O"), nullptr);

    w.step();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:OnDisable", "p:OnDestroy"}));
}

TEST(Handles, CastCompareAndHash) {
    Log log;  // outlives the world, whose teardown still logs
    World w;
    GameObject& o = w.createObject("O");
    Probe& p = o.addComponent<Probe>(log, "p");
    BoxCollider2D& box = o.addComponent<BoxCollider2D>();

    const Handle<Component> asBase = p.handle();
    EXPECT_EQ(handle_cast<Probe>(asBase).get(), &p);
    EXPECT_FALSE(handle_cast<BoxCollider2D>(asBase)) << "wrong type casts to none";
    EXPECT_EQ(p.handleOf<Probe>().get(), &p);
    EXPECT_FALSE(p.handleOf<Camera>());

    // Two of the three handles point to p, so the set keeps two entries. This needs equal handles
    // to have equal hashes, however they were made.
    std::unordered_set<Handle<Component>> set{asBase, box.handle(), Handle<Component>(&p)};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(Handle<Probe>(&p), asBase);
    EXPECT_NE(asBase, box.handle());
    EXPECT_FALSE(Handle<GameObject>{});

    // A handle made after the destroy call reads none too.
    GameObject& later = w.createObject("Later");
    Destroy(later);
    EXPECT_FALSE(later.handle());
}

// Destroys every sibling object while walking them; then itself.
class Sweeper : public ComponentT<Sweeper> {
  public:
    // The objects it destroys stay in memory until the end of the frame, so the walk never meets a
    // freed one. Destroy(*this) takes only the component, so the sweeper's own object stays in the
    // room.
    void Update() override {
        for (GameObject* c : gameObject().parent()->children())
            if (c != &gameObject()) Destroy(*c);
        Destroy(*this);
    }
};

TEST(Destruction, DuringIterationIsSafeAndDeferred) {
    Log log;  // outlives the world, whose teardown still logs
    World w;
    GameObject& room = w.createObject("Room");
    for (int i = 0; i < 5; ++i)
        w.createObject("item" + std::to_string(i), &room)
            .addComponent<Probe>(log, std::to_string(i));
    w.createObject("Sweeper", &room).addComponent<Sweeper>();
    log.clear();

    w.step();
    EXPECT_EQ(room.childCount(), 1);
    // Items before the sweeper updated; items after it did not (destroyed first).
    // Every destroyed item ran its disable then destroy step.
    int updates = 0, disables = 0, destroys = 0;
    for (const auto& l : log.lines) {
        updates += l.ends_with(":Update");
        disables += l.ends_with(":OnDisable");
        destroys += l.ends_with(":OnDestroy");
    }
    EXPECT_EQ(updates, 5) << "items come before the sweeper in hierarchy order";
    EXPECT_EQ(disables, 5);
    EXPECT_EQ(destroys, 5);
    // The object outlives its component. The count of 0 also shows that the transform is not
    // counted.
    EXPECT_EQ(room.findChild("Sweeper")->componentCount(), 0);
}

TEST(Destruction, OnDestroyMayDestroyMore) {
    // OnDestroy asks for another destruction while destruction is already running. The handle test
    // ends the chain at the object that has no next.
    struct Chain : ComponentT<Chain> {
        Handle<GameObject> next;
        int* destroyed = nullptr;
        void OnDestroy() override {
            ++*destroyed;
            if (next) Destroy(*next);
        }
    };
    World w;
    int destroyed = 0;
    Handle<GameObject> next;
    // Each new object points to the one made before it, which gives the chain c3, c2, c1, c0 and
    // leaves next at c3. Only c3 is destroyed by hand; the other three must follow within the same
    // step, so the engine has to go on until no request is left.
    for (int i = 0; i < 4; ++i) {
        auto& c = w.createObject("c" + std::to_string(i)).addComponent<Chain>();
        c.next = next;
        c.destroyed = &destroyed;
        next = c.gameObject().handle();
    }
    Destroy(*next);
    w.step();
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(w.activeScene()->rootCount(), 0);
}

TEST(Destruction, DelayedDestroyWaitsForGameTime) {
    auto w = enginetest::makeWorld(0.1);
    GameObject& o = w->createObject("O");
    // Each step adds 0.1 s of game time: after two steps the clock is at 0.2, short of 0.25, and
    // the third passes it. Destruction and removal from the scene both happen within that third
    // step.
    Destroy(o, 0.25f);
    w->step();
    w->step();
    EXPECT_FALSE(o.isDestroyed());
    w->step();  // t = 0.3
    // By now o must not be used any more, so the scene is asked instead.
    EXPECT_EQ(w->activeScene()->rootCount(), 0);
}

// Holds references into and out of its own subtree.
class Linker : public ComponentT<Linker> {
  public:
    Handle<GameObject> inside;
    Handle<Probe> insideProbe;
    Handle<GameObject> outside;
    // Handles held in a container must be redirected as well, not only those that are plain
    // fields.
    std::vector<Handle<GameObject>> list;
    int value = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST(Cloning, IsDeepRunsAwakeAndRedirectsInnerHandles) {
    Log log;  // outlives the world, whose teardown still logs
    World w;
    GameObject& outside = w.createObject("Outside");
    GameObject& templ = w.createObject("Lamp");
    templ.transform().setLocalPosition({1, 2, 3});
    templ.setTag("Light");
    GameObject& bulb = w.createObject("Bulb", &templ);
    bulb.setActive(false);
    bulb.transform().setLocalEulerZ(30);
    Probe& bulbProbe = bulb.addComponent<Probe>(log, "bulb");
    Linker& link = templ.addComponent<Linker>();
    // The first two targets lie within the template and the third outside it; the list mixes both
    // kinds.
    link.inside = &bulb;
    link.insideProbe = &bulbProbe;
    link.outside = &outside;
    link.list = {&bulb, &outside};
    link.value = 7;
    // Switched off only after its own Awake, so the template's count is 1 when it is copied and
    // the clone's reaches 2.
    link.setEnabled(false);
    log.clear();

    GameObject* clone = Instantiate(templ, &outside);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Lamp");
    EXPECT_EQ(clone->parent(), &outside);
    EXPECT_EQ(clone->tag(), "Light");
    EXPECT_EQ(clone->transform().localPosition(), (Vec3{1, 2, 3}));
    GameObject* cloneBulb = clone->findChild("Bulb");
    ASSERT_NE(cloneBulb, nullptr);
    EXPECT_NE(cloneBulb, &bulb);
    EXPECT_FALSE(cloneBulb->activeSelf());
    EXPECT_FLOAT_EQ(cloneBulb->transform().localEulerZ(), 30);

    auto* cl = clone->getComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    EXPECT_EQ(cl->value, 7);
    EXPECT_FALSE(cl->enabled()) << "the enabled flag is copied";
    EXPECT_EQ(link.awakes, 1);
    EXPECT_EQ(cl->awakes, 2) << "the copied count, then the clone's own Awake (even disabled)";
    EXPECT_EQ(cl->inside.get(), cloneBulb) << "inner references point into the clone";
    EXPECT_EQ(cl->insideProbe.get(), cloneBulb->getComponent<Probe>());
    EXPECT_EQ(cl->list[0].get(), cloneBulb);
    EXPECT_EQ(cl->outside.get(), &outside) << "outer references are kept";
    EXPECT_EQ(cl->list[1].get(), &outside);
    EXPECT_EQ(link.inside.get(), &bulb) << "the template is untouched";
    // The cloned Probe writes to the same log as its template, and the log was emptied before the
    // call, so this line comes from the clone.
    EXPECT_EQ(log.lines, std::vector<std::string>{"bulb:Awake"})
        << "Awake runs on the inactive cloned child, OnEnable does not";

    // Given a component, Instantiate clones the object that holds it and returns the component of
    // the new object.
    EXPECT_EQ(Instantiate(bulbProbe, clone)->gameObject().parent(), clone);

    Destroy(templ);
    EXPECT_EQ(Instantiate(templ), nullptr) << "a destroyed template cannot be cloned";
}

TEST(Scenes, SingleLoadReplacesAndPersistentObjectsSurvive) {
    Log log;  // outlives the world, whose teardown still logs
    World w;
    Handle<GameObject> manager, prop, extra;
    w.loadScene("Menu", [&](Scene& s) {
        GameObject& m = s.createObject("Manager");
        m.addComponent<Probe>(log, "manager");
        manager = &m;
        prop = &s.createObject("Prop").addComponent<Probe>(log, "prop").gameObject();
        GameObject& child = s.createObject("Child");
        child.setParent(&m);
        child.dontDestroyOnLoad();  // only roots can; a warning
    });
    // On a root the call moves the whole subtree to the persistent scene, so Child goes along
    // although its own call had no effect.
    manager->dontDestroyOnLoad();
    EXPECT_EQ(manager->scene(), &w.persistentScene());
    EXPECT_EQ(manager->findChild("Child")->scene(), &w.persistentScene());

    Scene& game = w.loadScene("Game", [&](Scene& s) { s.createObject("Floor"); });
    w.loadScene(
        "Overlay", [&](Scene& s) { extra = &s.createObject("Hud"); }, true);
    EXPECT_TRUE(manager);
    EXPECT_FALSE(prop) << "objects of the replaced scene are destroyed at once";
    EXPECT_EQ(w.activeScene(), &game) << "an additive load keeps the active scene";
    EXPECT_EQ(names(game.rootObjects()), std::vector<std::string>{"Floor"});
    // These are Game and Overlay; the persistent scene is not counted.
    ASSERT_EQ(w.scenes().size(), 2u);
    EXPECT_EQ(w.findScene("Menu"), nullptr);
    // The handle to prop read none right after the load, but the log is checked only after a step,
    // by which time OnDestroy must have run.
    w.step();
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "prop:OnDestroy"), log.lines.end());
    EXPECT_EQ(std::find(log.lines.begin(), log.lines.end(), "manager:OnDestroy"), log.lines.end());

    // Scenes have handles too: this one turns to none with the unload, as does the one to an
    // object in the scene.
    const Handle<Scene> overlay = w.findScene("Overlay");
    w.unloadScene(*overlay);
    EXPECT_FALSE(extra);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(w.scenes().size(), 1u);
    w.unloadScene(w.persistentScene());  // refused
    EXPECT_TRUE(manager);
}

}  // namespace
