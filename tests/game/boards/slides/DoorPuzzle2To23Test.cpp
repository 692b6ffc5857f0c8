#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boards/slides/DoorPuzzle2To23.hpp"
#include "game/scenery/Closet.hpp"
#include "tests/game/boards/slides/SlideBoardTest.hpp"

namespace slidetest {
namespace {

// The cellar's star door as shipped: stars of 4 to 8 points (star4 to star8) and their
// places (place4 to place8).
class StarDoorTest : public SlideBoardTest {
  protected:
    void SetUp() override {
        NewGame();
        Enter("p_door_shrine");
        door = Board<game::DoorPuzzle2To23>("p_door_shrine");
        // Stops the test here when the board is missing, before any body uses the pointer.
        ASSERT_NE(door, nullptr);
    }
    engine::Vec2 Star(int points) {
        return Where("/Rooms/p_door_shrine/star" + std::to_string(points));
    }
    engine::Vec2 Place(int points) {
        return Where("/Rooms/p_door_shrine/place" + std::to_string(points));
    }
    void Drop(int points, engine::Vec2 at) { DragWorld("p_door_shrine", Star(points), at); }

    game::DoorPuzzle2To23* door = nullptr;
};

TEST_F(StarDoorTest, StarsDroppedNearTheirPlacesOpenTheDoorAndAreSetExactlyOnThem) {
    // Off by up to 0.19 still counts.
    const std::vector<engine::Vec2> off = {
        {0.19f, 0}, {0, -0.19f}, {0.1f, 0.1f}, {-0.13f, 0.13f}, {0, 0}};
    for (int p = 4; p <= 8; ++p) {
        EXPECT_FALSE(door->isUnlocked()) << p;
        // Offsets are listed from star 4 on, hence p - 4. The slanted ones are about 0.14 and 0.18
        // long, so all five lie within 0.19 of the place.
        Drop(p, Place(p) + off[p - 4]);
    }
    EXPECT_TRUE(door->isUnlocked());
    // Stars dropped up to 0.19 away now lie within 0.0001, so solving has moved them onto their
    // places.
    for (int p = 4; p <= 8; ++p) EXPECT_NEAR((Star(p) - Place(p)).length(), 0.0f, 1e-4f) << p;
}

TEST_F(StarDoorTest, AStarTooFarOrOnAnotherPlaceOpensNothingAndCanBeMovedOn) {
    for (int p = 4; p <= 7; ++p) Drop(p, Place(p));
    // With the other four in place, the door now depends on star 8 alone.
    Drop(8, Place(8) + engine::Vec2{0.25f, 0});
    EXPECT_FALSE(door->isUnlocked()) << "0.25 from its place";
    EXPECT_NEAR((Star(8) - Place(8)).length(), 0.25f, 1e-3f) << "left where it was dropped";
    // Two stars on each other's places.
    Drop(8, Place(7) + engine::Vec2{0.5f, 0.5f});
    // Star 8 waits a little beside place 7 until star 7 has left, so the two do not lie on one
    // spot, where a drag could take hold of the wrong one.
    Drop(7, Place(8));
    Drop(8, Place(7));
    EXPECT_FALSE(door->isUnlocked());
    // The same detour in reverse: star 7 leaves place 8 and waits beside place 7 while star 8 goes
    // home.
    Drop(7, Place(7) + engine::Vec2{0.6f, 0});
    Drop(8, Place(8));
    Drop(7, Place(7));
    EXPECT_TRUE(door->isUnlocked());
}

TEST_F(StarDoorTest, ATapOnAStarThenATapOnItsPlacePutsItThereSoTapsAloneOpenTheDoor) {
    const auto tap = [this](engine::Vec2 at) { TapWorld("p_door_shrine", at); };
    tap(Star(4));
    tap(Place(4));
    EXPECT_NEAR((Star(4) - Place(4)).length(), 0.0f, 1e-3f);
    const engine::Vec2 before = Star(5);
    tap(Place(5));
    EXPECT_NEAR((Star(5) - before).length(), 0.0f, 1e-4f) << "nothing chosen, nothing moves";
    EXPECT_NEAR((Star(4) - Place(4)).length(), 0.0f, 1e-3f) << "a choice serves one move";
    for (int p = 5; p <= 8; ++p) {
        EXPECT_FALSE(door->isUnlocked()) << p;
        tap(Star(p));
        tap(Place(p));
    }
    EXPECT_TRUE(door->isUnlocked());
}

TEST_F(StarDoorTest, ASkipSetsEveryStarOnItsPlaceASecondLater) {
    // One star starts on a wrong place and the others were not moved at all, so the skip has to
    // set both kinds.
    Drop(4, Place(5));
    door->Skip();
    Do("wait 1.1");
    for (int p = 4; p <= 8; ++p) EXPECT_NEAR((Star(p) - Place(p)).length(), 0.0f, 1e-4f) << p;
}

TEST_F(StarDoorTest, TheDoorAndItsSealStandOnlyInTheLitCellar) {
    Enter("cellar");
    // Before the fuse box is open the door cannot be found at all, while its seal is found but
    // inactive.
    EXPECT_EQ(Find("/Rooms/cellar/shrine_door", false), nullptr);
    EXPECT_FALSE(Find("/Rooms/cellar/shrine_seal")->activeSelf());
    // Opened directly from code, so the test does not have to play the way to the fuse box first.
    Find("/Rooms/cellar/fusebox/cl_fusebox")->getComponent<game::Closet>()->Open(true);
    EXPECT_TRUE(Find("/Rooms/cellar/shrine_door")->activeSelf());
    EXPECT_TRUE(Find("/Rooms/cellar/shrine_seal")->activeSelf());
}

}  // namespace
}  // namespace slidetest
