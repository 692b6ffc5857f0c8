// The rooms' set dressing: a prop says its line when tapped, and no prop's hit area lies over
// anything else the player taps in its room, so dressing a room never steals a tap.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "game/core/Tappable.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TapRemark.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "tests/game/GameFlowTest.hpp"

namespace exploretest {
namespace {

// The set dressing: its props (prop_*) and the spots over what a backdrop paints (spot_*),
// each a plain Item with its line beside it.
bool IsDressing(const engine::GameObject& _object) {
    const std::string& name = _object.name();
    return name.starts_with("prop_") || name.starts_with("spot_");
}

class SetDressing : public oldhouse_test::GameFlowTest {
  protected:
    SetDressing()
        : GameFlowTest(oldhouse_test::sourcePath("tests/game/exploration/flows"), "debug") {}
};

TEST_F(SetDressing, APropSaysItsLineAndGivesNothing) {
    Run("props");
}

TEST_F(SetDressing, NoPropCoversAnythingElseToTapInItsRoom) {
    options.scene = "Gameplay";
    Relaunch();
    for (int i = 0; i < 90; ++i) ASSERT_EQ(driver->step(), "");
    game::TheRoomManager* rooms = game::TheRoomManager::GetInstance();
    ASSERT_NE(rooms, nullptr);
    for (const auto& handle : rooms->ListAllRoom) {
        game::Room* room = handle.get();
        if (room == nullptr || room->CHARACTER() == nullptr) continue;
        engine::GameObject& root = room->gameObject();
        std::vector<engine::Collider2D*> mine, others;
        // Also what shows only later: an open cupboard's contents, the lit cellar's door.
        for (engine::Collider2D* c : root.getComponentsInChildren<engine::Collider2D>(true)) {
            const engine::GameObject& o = c->gameObject();
            if (c->isTrigger || o.getComponent<game::Tappable>() == nullptr ||
                o.getComponent<game::CloseUpBackdrop>() != nullptr)
                continue;
            (IsDressing(o) ? mine : others).push_back(c);
        }
        // A room with two props read as bare; each tells its story with a few more.
        EXPECT_GE(mine.size(), 3u) << root.name() << " is barely dressed";
        for (const engine::Collider2D* prop : mine) {
            const engine::GameObject& o = prop->gameObject();
            const game::Item* item = o.getComponent<game::Item>();
            EXPECT_TRUE(item != nullptr && typeid(*item) == typeid(game::Item)) << o.name();
            EXPECT_TRUE(game::TapRemark::Has(o)) << o.name();
            for (const engine::Collider2D* other : others)
                EXPECT_FALSE(prop->overlaps(*other))
                    << root.name() << ": " << prop->gameObject().name() << " over "
                    << other->gameObject().name();
        }
    }
}

}  // namespace
}  // namespace exploretest
