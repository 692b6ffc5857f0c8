// A second copy of a derived manager (a menu loaded again brings its own) removes itself
// before its own set-up: it never listens beside the live one.

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace shell_test {
namespace {

template <class Manager>
void ExpectTheDuplicateStopsBeforeItsOwnSetUp() {
    engine::World world;
    Manager* first = nullptr;
    world.loadScene("menu", [&](engine::Scene& s) {
        first = &s.createObject("First").addComponent<Manager>();
    });
    ASSERT_EQ(Manager::GetInstance(), first);
    const std::size_t listening = game::TheEventManager::OnGameEvent.Count();
    // A scene opened beside it brings another.
    Manager* second = &world.createScene("other").createObject("Second").addComponent<Manager>();
    EXPECT_EQ(Manager::GetInstance(), first);
    EXPECT_TRUE(second->gameObject().isDestroyed());
    EXPECT_EQ(game::TheEventManager::OnGameEvent.Count(), listening)
        << "the duplicate subscribed beside the live manager";
    world.step();
    EXPECT_EQ(world.findObject("Second", true), nullptr);
    EXPECT_EQ(game::TheEventManager::OnGameEvent.Count(), listening);
}

TEST(DuplicateManagers, TheSoundManagersDuplicateStopsBeforeItsOwnSetUp) {
    ExpectTheDuplicateStopsBeforeItsOwnSetUp<game::TheAudioManager>();
}

TEST(DuplicateManagers, TheItemRegistrysDuplicateStopsBeforeItsOwnSetUp) {
    ExpectTheDuplicateStopsBeforeItsOwnSetUp<game::TheCollectionItemManager>();
}

}  // namespace
}  // namespace shell_test
