#include "engine/scene/scene_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/scene/content_arrival.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

namespace {

using engine::SceneOperation;

class SceneManagerTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the folder and registry exist before assets uses
    // them, and world and assets before the manager. Reordering the fields would hand out
    // references to unbuilt objects.
    SceneManagerTest() : assets(registry, content.root()), scenes(world, registry, assets) {
        scene_test::registerTestTypes(registry);
        content.write("scenes/A.scene.json",
                      R"({"objects": [{"name": "InA"}, {"name": "Keeper", "survive": true}]})");
        content.write("scenes/B.scene.json", R"({"objects": [{"name": "InB"}]})");
        content.write("scenes/Broken.scene.json",
                      R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
        // Builds 30 objects with two Probes each. The comma goes in front of each object but the
        // first, so the array stays valid JSON.
        std::string big = R"({"objects": [)";
        for (int i = 0; i < 30; ++i)
            big += std::string(i ? "," : "") + R"({"name": "o)" + std::to_string(i) +
                   R"(", "components": [{"type": "Probe"}, {"type": "Probe"}]})";
        content.write("scenes/Big.scene.json", big + "]}");
        // Kept small so that Big needs several frames; the progress test wants at least four
        // readings strictly between 0 and 0.9.
        scenes.budget = 10;
    }

    std::vector<std::string> loadedNames() const {
        std::vector<std::string> names;
        for (engine::Scene* s : world.scenes()) names.push_back(s->name());
        return names;
    }
    // Steps until done, at most `frames` times; the number of steps taken.
    int runUntilDone(const SceneOperation& op, int frames = 100) {
        // Returns 0 without stepping when the operation is already done. A result equal to the
        // limit can also mean it never finished, so callers check isDone themselves.
        int n = 0;
        while (!op.isDone() && n < frames) {
            world.step();
            ++n;
        }
        return n;
    }

    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
    engine::Assets assets;
    engine::World world;
    engine::SceneManager scenes;
};

TEST_F(SceneManagerTest, ProgressHoldsAtNineTenthsUntilActivationIsAllowed) {
    SceneOperation op = scenes.LoadSceneAsync("Big");
    // Must be set before the first step, or the scene could activate as soon as it is loaded.
    op.setAllowSceneActivation(false);
    int completions = 0;
    op.onCompleted([&](const SceneOperation& done) {
        ++completions;
        EXPECT_NE(done.scene(), nullptr);
    });
    EXPECT_FLOAT_EQ(op.progress(), 0.0f);

    std::vector<float> seen;
    for (int i = 0; i < 20; ++i) {
        world.step();
        seen.push_back(op.progress());
    }
    // Loading takes several frames, rises steadily and then holds.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Two steps must not be enough to finish loading, which shows that the work is really spread
    // out.
    EXPECT_LT(seen[1], 0.9f);
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 0.9f; }),
              3);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op.isDone());
    // While held at 0.9 the scene is not yet in the world, and the callback has not run.
    EXPECT_EQ(world.findScene("Big"), nullptr);
    EXPECT_EQ(completions, 0);

    op.setAllowSceneActivation(true);
    // One step is enough here, since only activation is left.
    world.step();
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(op.failed());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(world.findScene("Big"), nullptr);
    EXPECT_EQ(world.findScene("Big")->rootCount(), 30);
    EXPECT_EQ(op.scene(), world.findScene("Big"));

    // A callback added afterwards runs at once.
    op.onCompleted([&](const SceneOperation&) { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneManagerTest, ReplacingUnloadsTheOtherScenesButNotThePersistentOne) {
    ASSERT_NE(scenes.LoadScene("A"), nullptr);
    ASSERT_NE(scenes.LoadScene("B", true), nullptr);
    EXPECT_THAT(loadedNames(), ::testing::ElementsAre("A", "B"));

    SceneOperation op = scenes.LoadSceneAsync("Big");
    // The result is inspected one step after completion, so the test does not demand that the old
    // scenes vanish in the very frame the load finishes.
    runUntilDone(op);
    world.step();
    ASSERT_TRUE(op.isDone());
    EXPECT_THAT(loadedNames(), ::testing::ElementsAre("Big"));
    EXPECT_EQ(world.findObject("/InA", true), nullptr);
    EXPECT_EQ(world.findObject("/InB", true), nullptr);
    // Keeper came from A with survive set, so it outlives A, although the scene list then names
    // just Big.
    EXPECT_NE(world.findObject("/Keeper", true), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadsKeepTheOthersAndUnloadsRemoveOne) {
    ASSERT_NE(scenes.LoadScene("A"), nullptr);
    SceneOperation load = scenes.LoadSceneAsync("B", true);
    SceneOperation unload = scenes.UnloadSceneAsync("A");
    // Stops at the first frame where the load is done, so A must still be listed beside B.
    runUntilDone(load);
    EXPECT_THAT(loadedNames(), ::testing::ElementsAre("A", "B"));
    EXPECT_FALSE(unload.isDone());  // queued behind the load
    runUntilDone(unload);
    world.step();
    EXPECT_TRUE(unload.isDone());
    EXPECT_FALSE(unload.failed());
    EXPECT_THAT(loadedNames(), ::testing::ElementsAre("B"));
    EXPECT_EQ(world.findObject("/InA", true), nullptr);
    EXPECT_NE(world.findObject("/Keeper", true), nullptr);

    // An unknown name is not rejected by the call; the error arrives through the operation once it
    // has run.
    SceneOperation missing = scenes.UnloadSceneAsync("Nowhere");
    runUntilDone(missing);
    EXPECT_TRUE(missing.failed());
    EXPECT_TRUE(missing.problems().mentions("no loaded scene 'Nowhere'"));
}

TEST_F(SceneManagerTest, ABrokenSceneFailsAndTheGameGoesOn) {
    ASSERT_NE(scenes.LoadScene("A"), nullptr);
    // This is a replacing load, yet A must remain: a load that fails may not unload what is
    // already there.
    SceneOperation op = scenes.LoadSceneAsync("Broken");
    bool called = false;
    op.onCompleted([&](const SceneOperation& done) {
        called = true;
        EXPECT_TRUE(done.failed());
    });
    runUntilDone(op);
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(op.failed());
    EXPECT_TRUE(called);
    EXPECT_TRUE(op.problems().mentions("unknown component type 'Nope'"));
    EXPECT_EQ(op.scene(), nullptr);
    EXPECT_THAT(loadedNames(), ::testing::ElementsAre("A"));

    engine::Problems problems;
    // The synchronous form reports failure by a null result and puts the reason in the caller's
    // problem list.
    EXPECT_EQ(scenes.LoadScene("Missing", false, &problems), nullptr);
    EXPECT_TRUE(problems.mentions("file not found"));
    EXPECT_THAT(loadedNames(), ::testing::ElementsAre("A"));

    // Later operations still run.
    SceneOperation next = scenes.LoadSceneAsync("B", true);
    runUntilDone(next);
    EXPECT_FALSE(next.failed());
    EXPECT_THAT(loadedNames(), ::testing::ElementsAre("A", "B"));
}

// A scene whose file is still downloading waits, at no progress, instead of failing as missing.
TEST_F(SceneManagerTest, ASceneStillDownloadingWaitsForItsFile) {
    bool arrived = false;
    const engine::ContentArrival before =
        engine::SetContentArrival([&](const std::filesystem::path& file) {
            return arrived || file.filename() != "Late.scene.json";
        });
    SceneOperation op = scenes.LoadSceneAsync("Late");
    SceneOperation after = scenes.LoadSceneAsync("B", true);
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_FALSE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 0.0f);
    EXPECT_FALSE(after.isDone());  // in turn, as always

    content.write("scenes/Late.scene.json", R"({"objects": [{"name": "InLate"}]})");
    arrived = true;
    runUntilDone(after);
    EXPECT_FALSE(op.failed()) << op.problems().format();
    EXPECT_THAT(loadedNames(), ::testing::ElementsAre("Late", "B"));
    engine::SetContentArrival(before);
}

// Waits for a scene load inside a routine.
class Waiter : public engine::ComponentT<Waiter> {
  public:
    engine::SceneManager* scenes = nullptr;
    bool resumed = false;
    bool sceneThere = false;
    // The manager pointer must be set before Start runs, because the routine uses it at once.
    void Start() override { StartRoutine(Run()); }
    engine::Routine Run() {
        // Additive, so that the Host scene, and this component with its suspended routine, stay
        // alive during the load.
        SceneOperation op = scenes->LoadSceneAsync("B", true);
        co_await op;
        // Nothing suspends between this line and the next, so a test that sees resumed also sees
        // the final sceneThere.
        resumed = true;
        sceneThere = world().findScene("B") != nullptr;
    }
};

TEST_F(SceneManagerTest, ARoutineCanAwaitAnOperation) {
    engine::Scene& s = world.createScene("Host");
    Waiter& w = s.createObject("W").addComponent<Waiter>();
    w.scenes = &scenes;
    // The limit of 30 steps turns a routine that never resumes into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 30 && !w.resumed; ++i) world.step();
    EXPECT_TRUE(w.resumed);
    EXPECT_TRUE(w.sceneThere);
}

}  // namespace
