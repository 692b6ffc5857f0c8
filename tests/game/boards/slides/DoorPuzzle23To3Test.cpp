#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boards/slides/DoorPuzzle23To3.hpp"
#include "tests/game/boards/slides/SlideBoardTest.hpp"

namespace slidetest {
namespace {

// The kitchen's weighing door as shipped: pans at x -3, 0 and 3; weights 3 1 4 2 5 3 on
// the floor (weight1 to weight6).
class WeighingDoorTest : public SlideBoardTest {
  protected:
    void SetUp() override {
        NewGame();
        Enter("p_door_cellar");
        door = Board<game::DoorPuzzle23To3>("p_door_cellar");
        // A fatal check, so that no test body runs with a null door.
        ASSERT_NE(door, nullptr);
    }
    game::Door23To3_Block& Weight(int n) {
        return *Find("weight" + std::to_string(n))->getComponent<game::Door23To3_Block>();
    }
    // Pans are numbered from 1 in the tests and from 0 in the list; a number out of range throws.
    game::Door23To3_Group& Pan(int n) { return *door->LIST_BLOCK_GROUP.at(n - 1); }
    // Drags the weight from where it lies to just above the pan's dish, and lets it glide.
    void Put(int weight, int pan) {
        // The target is taken from the pan's present position, since a loaded pan hangs lower than
        // an empty one.
        const engine::Vec2 to = Pan(pan).vPOS() + engine::Vec2{0.3f, 0.4f};
        DragWorld("p_door_cellar", Weight(weight).vPOS(), to);
        // The tests read positions right after Put, so the glide has to be over by then.
        Do("wait 1.5");
    }

    game::DoorPuzzle23To3* door = nullptr;
};

// Weight number -> pan: 1+5, 2+4, 3+3 in two orders of the pans.
class WeighingDoorWays : public WeighingDoorTest,
                         public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(WeighingDoorWays, SixOnEachPanOpensTheDoor) {
    const std::vector<int>& way = GetParam();
    for (int n = 1; n <= 6; ++n) {
        // Checked ahead of each drop, so the door may not open until the sixth weight is down.
        EXPECT_FALSE(door->isUnlocked()) << "before weight " << n;
        Put(n, way[n - 1]);
        EXPECT_EQ(Weight(n).thisGroup.get(), &Pan(way[n - 1]));
    }
    EXPECT_TRUE(door->isUnlocked());
}

// Entry n is the pan for weight n, not for a weight of value n. The first way puts 1 and 5 on pan
// 1, 4 and 2 on pan 2, and 3 and 3 on pan 3. The second puts the same pairs on pans 2, 3 and 1.
INSTANTIATE_TEST_SUITE_P(Ways, WeighingDoorWays,
                         ::testing::Values(std::vector<int>{3, 1, 2, 2, 1, 3},
                                           std::vector<int>{1, 2, 3, 3, 2, 1}));

TEST_F(WeighingDoorTest, ATapOnAWeightThenATapOverAPanDropsItThereSoTapsAloneOpenTheDoor) {
    const auto tap = [this](engine::Vec2 at) { TapWorld("p_door_cellar", at); };
    const engine::Vec2 lay = Weight(1).vPOS();
    tap(lay);
    EXPECT_NEAR((Weight(1).vPOS() - lay).length(), 0.0f, 1e-4f) << "a tap leaves it where it lay";
    EXPECT_EQ(Weight(1).thisGroup.get(), nullptr);
    const std::vector<int> way{3, 1, 2, 2, 1, 3};
    for (int n = 1; n <= 6; ++n) {
        if (n > 1) tap(Weight(n).vPOS());
        // Over the pan, clear of the weights already in it (and below the gold counter).
        tap(Pan(way[n - 1]).vPOS() + engine::Vec2{0.0f, 1.0f});
        Do("wait 1.5");
        EXPECT_EQ(Weight(n).thisGroup.get(), &Pan(way[n - 1])) << n;
    }
    EXPECT_TRUE(door->isUnlocked());
    tap(Pan(1).vPOS() + engine::Vec2{0.0f, 1.0f});
    EXPECT_EQ(Weight(6).thisGroup.get(), &Pan(3)) << "a choice serves one drop";
}

TEST_F(WeighingDoorTest, AWeightMovedBetweenPansLiftsOneAndLowersTheOtherByItsWeight) {
    const float start = Pan(1).vPOS().y;
    Put(3, 1);  // 4
    Put(4, 1);  // 2
    // A pan sinks 0.2 for each unit of load, so 4 and 2 together lower it by 1.2.
    EXPECT_NEAR(Pan(1).vPOS().y, start - 0.2f * 6, 1e-3f);
    EXPECT_NEAR(Pan(2).vPOS().y, start, 1e-3f);
    Put(3, 2);
    // With the 4 gone to pan 2, pan 1 hangs 0.4 below its start and pan 2 hangs 0.8 below.
    EXPECT_NEAR(Pan(1).vPOS().y, start - 0.2f * 2, 1e-3f);
    EXPECT_NEAR(Pan(2).vPOS().y, start - 0.2f * 4, 1e-3f);
    EXPECT_EQ(Pan(1).iTotalValue(), 2);
    // The weight rides on its pan's first place.
    EXPECT_NEAR((Weight(3).vPOS() - Pan(2).LIST_BLOCK_POS[0]->position().xy()).length(), 0.0f,
                1e-3f);
    Put(4, 3);
    EXPECT_NEAR(Pan(1).vPOS().y, start, 1e-3f) << "an empty pan hangs where it started";
}

TEST_F(WeighingDoorTest, AWrongLoadOpensNothingAndCanBeMendedByMovingWeights) {
    // The first number names the weight, not its value: weights 1, 2 and 4 are worth 3, 1 and 2
    // and load pan 1 with 6. One right pan is not enough to open the door.
    for (const auto& [weight, pan] :
         std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {4, 1}, {3, 2}, {6, 2}, {5, 3}}) {
        Put(weight, pan);
    }
    EXPECT_FALSE(door->isUnlocked()) << "6, 7 and 5";
    Put(6, 3);
    EXPECT_FALSE(door->isUnlocked()) << "6, 4 and 8";
    Put(4, 2);
    EXPECT_FALSE(door->isUnlocked()) << "4, 6 and 8";
    Put(2, 3);
    EXPECT_FALSE(door->isUnlocked()) << "3, 6 and 9";
    Put(6, 1);
    EXPECT_TRUE(door->isUnlocked()) << "3+3, 4+2, 5+1";
}

TEST_F(WeighingDoorTest, ADropFallsOnThePanNearestAcrossWithinReach) {
    struct Case {
        float x;
        int pan;  // 0: none
    };
    // At -1.5 pans 1 and 2 are equally far and the first one wins; at -1.4 pan 2 is nearer, 1.4
    // against 1.6. Pan 3 hangs at 3, so 12.9 is 9.9 away and still caught, while 13.1 is 10.1 away
    // and is not: the reach lies at about 10.
    for (const Case& c : std::vector<Case>{
             {-3.0f, 1}, {-1.6f, 1}, {-1.5f, 1}, {-1.4f, 2}, {1.6f, 3}, {12.9f, 3}, {13.1f, 0}}) {
        // The cases count x from the middle of the view, but NearestGroup takes a world position,
        // so the view's own place is added.
        const engine::Vec2 origin = Find("/Rooms/p_door_cellar")->transform().position().xy();
        game::Door23To3_Group* found = door->NearestGroup(origin.x + c.x);
        EXPECT_EQ(found, c.pan == 0 ? nullptr : &Pan(c.pan)) << c.x;
    }
}

}  // namespace
}  // namespace slidetest

namespace slidetest {
namespace {

// Adds nothing to the shared flow fixture; it gives this test a suite name of its own.
class CellarDoorFlow : public boardtest::BoardFlowTest {};

TEST_F(CellarDoorFlow, TheWeighingDoorSolvedByDragsLeadsDownToTheCellarAndStaysOpen) {
    Run("p_door_cellar");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["used"], nlohmann::json::array());
}

}  // namespace
}  // namespace slidetest
