/*
 * Checks that one instance of a manager type holds the singleton place at a time, using a small
 * manager that counts its updates. Scenes are loaded into a world one after another, and each
 * brings a manager that either takes the free place or destroys its own object. Whether the holder
 * outlives its scene depends on isDontDestroyMe.
 */
#include "game/core/MySingleton.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"

namespace {

class Manager : public game::MySingleton<Manager> {
  public:
    int iState = 0;
    bool awakeFinished = false;
    int updates = 0;

    void Awake() override {
        // For a second instance this call destroys the object but returns normally, so the line
        // after it still runs.
        MySingleton::Awake();
        awakeFinished = true;  // the deriving step goes on either way
    }
    void Update() override { ++updates; }
};

// Another manager type: its instance is its own.
class OtherManager : public game::MySingleton<OtherManager> {};

Manager& LoadSceneWithManager(engine::World& world, const char* scene, const char* object,
                              bool keep) {
    Manager* made = nullptr;
    world.loadScene(scene, [&](engine::Scene& s) {
        made = &s.createObject(object).addComponent<Manager>();
        // Set inside the builder, so that the flag is in place by the time the instance decides
        // whether to move to the persistent scene.
        made->isDontDestroyMe = keep;
    });
    // The reference may be to an object already marked destroyed; it stays readable until the
    // world steps.
    return *made;
}

TEST(MySingletonTest, ASecondInstanceDestroysItsOwnObjectAndTheFirstKeepsItsState) {
    engine::World world;
    Manager& first = LoadSceneWithManager(world, "menu", "First", true);
    first.iState = 7;
    ASSERT_EQ(Manager::GetInstance(), &first);
    EXPECT_TRUE(first.gameObject().scene()->isPersistent());
    EXPECT_EQ(OtherManager::GetInstance(), nullptr);

    // The menu is loaded again and brings its own manager.
    Manager& second = LoadSceneWithManager(world, "menu", "Second", true);
    EXPECT_EQ(Manager::GetInstance(), &first);
    EXPECT_EQ(first.iState, 7);
    EXPECT_TRUE(second.awakeFinished);
    EXPECT_TRUE(second.gameObject().isDestroyed());
    EXPECT_EQ(second.updates, 0);

    // The step removes the destroyed object, so second must not be used from here on. It also
    // gives first its one update.
    world.step();
    EXPECT_EQ(world.findObject("Second", true), nullptr);
    ASSERT_EQ(Manager::GetInstance(), &first);
    EXPECT_EQ(first.updates, 1);
}

TEST(MySingletonTest, AnInstanceNotKeptEndsWithItsSceneAndTheNextSceneProvidesOne) {
    engine::World world;
    Manager& first = LoadSceneWithManager(world, "room1", "First", false);
    ASSERT_EQ(Manager::GetInstance(), &first);
    EXPECT_FALSE(first.gameObject().scene()->isPersistent());

    // Replacing the scene destroys the first before the new scene's components are created.
    Manager& next = LoadSceneWithManager(world, "room2", "Next", false);
    EXPECT_EQ(Manager::GetInstance(), &next);
    EXPECT_FALSE(next.gameObject().isDestroyed());

    // From the destroy call on, not at the end of the frame.
    engine::Destroy(next.gameObject());
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    world.step();
    EXPECT_EQ(Manager::GetInstance(), nullptr);
}

TEST(MySingletonTest, ACloneOfTheInstanceRemovesItself) {
    engine::World world;
    Manager& first = LoadSceneWithManager(world, "menu", "First", false);
    // The clone comes from an instance already in place, so it is destroyed before Instantiate
    // returns and no step is needed.
    engine::GameObject* clone = engine::Instantiate(first.gameObject());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->isDestroyed());
    EXPECT_EQ(Manager::GetInstance(), &first);
}

}  // namespace
