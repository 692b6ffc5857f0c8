// The music box, the chimes, the dumbwaiter's motor and the lantern as shipped, played by taps
// and drags on the real house. Their items come from puzzles of other rooms, so each test hands
// them over as if collected.

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "game/boards/sockets/Puzzle210_Maincode.hpp"
#include "game/boards/sockets/Puzzle24_Maincode.hpp"
#include "game/boards/sockets/Puzzle27_Maincode.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/Closet.hpp"
#include "tests/game/boards/BoardFlowTest.hpp"

namespace boardtest {
namespace {

// Plays the house through driver scripts, while Run adds one JSON line of results per flow to
// lines. A test starts a game in a room, gives the items, runs the flow, then continues from the
// menu and checks the loaded boards, so it covers both the play and what was saved.
class SocketFlows : public BoardFlowTest {
  protected:
    // A failed assertion leaves only this helper: the test is marked as failed but goes on with
    // its next statement.
    void Script(const std::string& text, const std::string& name) {
        std::istringstream script(text);
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver, out, err);
        ASSERT_EQ(runner.run(script, name), 0) << err.str();
    }
    // A new game, past the story and the tutorial, then the map to `room`.
    void NewGameIn(const std::string& room) {
        Script(
            "wait 3.2\ntap /MenuCanvas/SafeArea/NewGame\nwait 4.2\n"
            "tap /StoryCanvas/TextPanel/Next\ntap /StoryCanvas/TextPanel/Next\n"
            "tap /StoryCanvas/TextPanel/Next\ntap /StoryCanvas/TextPanel/Next\nwait 5\n"
            "tap @Tutorial.buBack\nframes 2\n",
            "new game");
        GoTo(room);
    }
    // The map to a room of the house.
    void GoTo(const std::string& room) {
        // The name serves both as the map's button and as the room expected after the trip, so the
        // two must match.
        Script("tap /GameplayUI/NormalSet/Map\ntap /GameplayUI/Map/Panel/" + room +
                   "\nwait 2\nexpect room \"" + room + "\"\n",
               "map");
    }
    // Continues the saved game from the menu.
    void Continue() {
        Script(
            "wait 0.5\nrestart\nwait 3.2\ntap /MenuCanvas/SafeArea/Play\nwait 5\n"
            "expect scene \"Gameplay\"\n",
            "continue");
    }
    // Posts the collect event for the items instead of writing to the inventory, so its listeners
    // react as they do to a found item. An unknown id fails the test, and the ids after it aren't
    // given.
    void Give(std::initializer_list<const char*> ids) {
        auto* items = game::TheCollectionItemManager::GetInstance();
        ASSERT_NE(items, nullptr);
        for (const char* id : ids) {
            game::CollectionItemData* item = items->thisTheCollectionItemOnGame.Get(id);
            ASSERT_NE(item, nullptr) << id;
            game::TheEventManager::PostCollectionItemEvent(
                game::TheEventManager::COLLECTION_ITEM_EVENTS::collect_new_item, item);
        }
    }
    // Searches inactive objects too, since a board's view needn't be the open one. It uses EXPECT
    // because gtest's ASSERT macros need a function that returns void.
    template <class T>
    T& Find() {
        T* found = driver->world().findObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(SocketFlows, TheMusicBoxIsMendedFilledWithGemsAndPlaysItsTuneForTheIronKey) {
    NewGameIn("parlor");
    Give({"key_winding", "music_cylinder", "gem_ruby", "gem_emerald", "gem_sapphire"});
    // The gems come first: the chimes' switch does nothing until the gem board is solved.
    Run("p_gems");
    Run("p_chimes");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["used"], nlohmann::json::array({"key_winding", "music_cylinder", "gem_ruby",
                                                       "gem_emerald", "gem_sapphire"}));
    EXPECT_EQ(lines[1]["inventory"], nlohmann::json::array({"key_iron"}));

    // After a restart the windows, inside and on the box, still hold their gems.
    Continue();
    GoTo("parlor");
    Script("expect inventory [\"key_iron\"]\n", "after restart");
    auto& gems = Find<game::Puzzle210_Maincode>();
    EXPECT_TRUE(gems.isUnlocked());
    for (const auto& socket : gems.LIST_GEM) {
        ASSERT_NE(socket.GEM(), nullptr);
        EXPECT_TRUE(socket.isCorrect());
        // Two renderers show one gem, inside the view and outside on the box, and both must get
        // the placed icon back on load.
        EXPECT_EQ(socket.thisGemRenderder->sprite, socket.GEM()->sprICON_PLACED());
        EXPECT_EQ(socket.thisGemRenderderFromItem->sprite, socket.GEM()->sprICON_PLACED());
    }
    // Inactive objects are included so that a shut drawer is still found and fails on activeSelf,
    // not on the lookup.
    engine::GameObject* drawer =
        driver->world().findObject("/Rooms/parlor/mb_table/cl_mb_drawer/open", true);
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(drawer->activeSelf()) << "the drawer stays open";
}

TEST_F(SocketFlows, TheMotorTakesItsThreePartsAndTheDollRidesDown) {
    NewGameIn("kitchen");
    // card_hearts is no part of the motor. It must be left over, ahead of the fuse and the doll
    // gained, while the gear, the belt and the spring are used up.
    Give({"gear", "card_hearts", "belt", "spring"});
    Run("p_motor");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["inventory"], nlohmann::json::array({"card_hearts", "fuse", "relic_doll"}));
    const auto& running = Find<game::Puzzle27_Maincode>();
    EXPECT_TRUE(running.isRotate);
    EXPECT_NE(running.vBrowEuler.z, 10.0f) << "the gears turned while the film played";

    Continue();
    // Looked up again, because running refers to the board from before the restart.
    auto& motor = Find<game::Puzzle27_Maincode>();
    EXPECT_TRUE(motor.isUnlocked());
    // Nothing is placed after the restart, so the parts can be active only because the solved
    // board shows them on load.
    for (const auto& part : motor.thisManager.ARRAY_OBJ_PART_OF_ITEM)
        EXPECT_TRUE(part->activeSelf()) << part->name();
    Script(
        "expect solved [\"p_motor\"]\nexpect inventory [\"card_hearts\", \"fuse\", "
        "\"relic_doll\"]\n",
        "after restart");
    // The board's solved state isn't enough: the closet in the kitchen has to come back open as
    // well, and it is asked directly.
    engine::GameObject* hatch =
        driver->world().findObject("/Rooms/kitchen/dumbwaiter/cl_dumbwaiter", true);
    ASSERT_NE(hatch, nullptr);
    EXPECT_TRUE(hatch->getComponent<game::Closet>()->isOpening()) << "the dumbwaiter stays open";
}

TEST_F(SocketFlows, TheLanternTakesItsPanesLightsTheMuralAndGivesTheLocket) {
    NewGameIn("shrine");
    Give({"pane_amber", "pane_green", "pane_violet"});
    Run("p_lantern");
    ASSERT_EQ(lines.size(), 1u);
    // The three panes are used up, which leaves the locket alone in the bar.
    EXPECT_EQ(lines[0]["inventory"], nlohmann::json::array({"relic_locket"}));

    Continue();
    GoTo("shrine");
    Script("expect inventory [\"relic_locket\"]\n", "after restart");
    EXPECT_TRUE(Find<game::Puzzle24_Maincode>().isUnlocked());
    for (const auto& slot : Find<game::Puzzle24_Maincode>().LIST_GEM) EXPECT_TRUE(slot.isCorrect());
    // This object belongs to the shrine itself, so the check shows that the solved lantern still
    // has its effect in the room after a load.
    engine::GameObject* lit =
        driver->world().findObject("/Rooms/shrine/lantern_light/cl_lantern_light/open", true);
    ASSERT_NE(lit, nullptr);
    EXPECT_TRUE(lit->activeSelf()) << "the mural stays lit";
}

}  // namespace
}  // namespace boardtest
