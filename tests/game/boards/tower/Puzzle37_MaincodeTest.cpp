#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/physics2d.hpp"
#include "game/boards/tower/Puzzle37_Gem.hpp"
#include "game/boards/tower/Puzzle37_Maincode.hpp"
#include "game/boards/tower/Puzzle37_Tower.hpp"
#include "tests/game/boards/PieceBoardFixture.hpp"

namespace {

using engine::Vec2;

// Slot i of a spindle lies at kBottom + kSlot * i, so the six slots run from -2.0 up to 1.5.
constexpr float kSlot = 0.7f;
constexpr float kBottom = -2.0f;

// The workshop's spindles: A [5, 3, 1], B [6, 2], C empty (the final one), D [4].
class GemTowerTest : public boardtest::PieceBoardTest {
  protected:
    // Spindles stand two units apart: A at -3, B at -1, C at 1 and D at 3.
    static float X(char tower) { return -3.0f + 2.0f * (tower - 'A'); }

    void OpenTower() {
        Open([this] {
            puzzle = &AddBoard<game::Puzzle37_Maincode>("p_tower");
            puzzle->auTouchGem = Clip("lift");
            puzzle->auTouchTower = Clip("drop");
            puzzle->auMoveCard = Clip("slide");
            puzzle->objLight = &Piece("light", {0, 0});
            // Values are listed from the bottom up, so the last one is the free gem on top.
            const std::map<char, std::vector<int>> stacks{
                {'A', {5, 3, 1}}, {'B', {6, 2}}, {'C', {}}, {'D', {4}}};
            // All spindles are made before any gem, since each gem needs its tower's pointer and
            // is added to that tower's list.
            for (const auto& [name, _] : stacks) {
                engine::GameObject& o = Piece(std::string(1, name), {X(name), 0});
                // With spindles 2 units apart, a width of 1.8 keeps neighbouring colliders from
                // overlapping.
                o.addComponent<engine::BoxCollider2D>().size = {1.8f, 5.0f};
                auto& tower = o.addComponent<game::Puzzle37_Tower>();
                // Six slots on each spindle, because the final one has to take all six gems.
                for (int i = 0; i < 6; ++i)
                    tower.LIST_POS.emplace_back(
                        &Obj("slot", &o, {0, kBottom + kSlot * i, 0}).transform());
                towers[name] = &tower;
            }
            for (const auto& [name, values] : stacks) {
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const int v = values[i];
                    engine::GameObject& o =
                        Piece("gem" + std::to_string(v), {X(name), kBottom + kSlot * i});
                    // Widths run from 0.6 for gem 1 to 1.6 for gem 6, which stays within the
                    // spindle's 1.8. The height of 0.6 is below the slot spacing of 0.7, so
                    // stacked gems do not overlap and a tap meets one gem.
                    o.addComponent<engine::BoxCollider2D>().size = {0.4f + 0.2f * v, 0.6f};
                    auto& gem = o.addComponent<game::Puzzle37_Gem>();
                    gem.iValue = v;
                    gem.thisMovingObj.fSpeed = 20.0f;
                    // The gem's tower and the tower's list must be set together, or the board
                    // would start with the two disagreeing about where the gem is.
                    gem.thisTower = towers[name];
                    towers[name]->LIST_GEM.emplace_back(&gem);
                    gems[v] = &gem;
                }
            }
            puzzle->thisFinalTower = towers['C'];
        });
    }

    // Gem values of a spindle from the bottom up.
    std::vector<int> Stack(char tower) const {
        std::vector<int> out;
        for (const auto& g : towers.at(tower)->LIST_GEM) out.push_back(g->iValue);
        return out;
    }
    // Taking off kAt gives the board coordinates that Tap, Drag and Piece work with.
    Vec2 GemAt(int value) const { return gems.at(value)->vPOS() - kAt; }
    // Above the stack, on the spindle itself.
    static Vec2 Spindle(char tower) { return {X(tower), 2.3f}; }

    // Presses on the gem and lets go over the spindle.
    void DragGem(int value, char tower) {
        // The start point is read from the gem's present place, so an earlier move must have come
        // to rest. The steps afterwards see to that for the next call.
        Drag(GemAt(value), Spindle(tower));
        Step(5);
    }
    // Taps the gem, then the spindle.
    void TapGemThenTower(int value, char tower) {
        // The lift has to outlast the release of this first tap, as the second tap is what names
        // the spindle.
        Tap(GemAt(value));
        Tap(Spindle(tower));
        Step(5);
    }

    game::Puzzle37_Maincode* puzzle = nullptr;
    std::map<char, game::Puzzle37_Tower*> towers;
    std::map<int, game::Puzzle37_Gem*> gems;
};

TEST_F(GemTowerTest, TheAuthoredTwelveMovesByDragOrByTwoTapsFillTheFinalSpindleAndSolveIt) {
    OpenTower();
    struct Move {
        int gem;
        char to;
    };
    // Each move is legal only after those before it: 2 and 1 go onto the 4 to free the 6, which
    // then starts the stack on C. The 5 follows once the 3 has gone to the emptied B.
    const Move solution[] = {{2, 'D'}, {1, 'D'}, {6, 'C'}, {3, 'B'}, {5, 'C'}, {1, 'A'},
                             {2, 'B'}, {4, 'C'}, {2, 'D'}, {3, 'C'}, {2, 'C'}, {1, 'C'}};
    for (std::size_t i = 0; i < std::size(solution); ++i) {
        EXPECT_FALSE(puzzle->UNLOCKED()) << "before move " << i + 1;
        const Move& m = solution[i];
        // Even indexes drag and odd ones tap twice, so one solution covers both ways of moving.
        if (i % 2 == 0)
            DragGem(m.gem, m.to);
        else
            TapGemThenTower(m.gem, m.to);
        const game::Puzzle37_Tower* to = towers[m.to];
        ASSERT_EQ(gems[m.gem]->thisTower.get(), to) << "move " << i + 1;
        // The list already holds the moved gem, so its slot is size - 1. After the first move D
        // holds 4 and 2, which puts gem 2 at -2.0 + 0.7 = -1.3.
        EXPECT_NEAR(GemAt(m.gem).y, kBottom + kSlot * (to->LIST_GEM.size() - 1), 1e-4);
    }
    EXPECT_EQ(Stack('C'), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    for (char t : {'A', 'B', 'D'}) EXPECT_TRUE(Stack(t).empty()) << t;
    EXPECT_TRUE(puzzle->UNLOCKED());
    EXPECT_TRUE(Solved("p_tower"));
}

TEST_F(GemTowerTest, AGemGoesOnlyOnAnEmptySpindleOrALargerGemAndARefusedDropStillEndsTheLift) {
    OpenTower();
    struct Case {
        int gem;
        char to;
        bool taken;
    };
    // The cases share one board and depend on their order: the 3 is free only after the 1 has left
    // A, and B shows its 6 only after the 2 has gone to D.
    const Case cases[] = {{2, 'A', false},  // onto the 1
                          {4, 'B', false},  // onto the 2
                          {1, 'C', true},   // the empty spindle
                          {2, 'D', true},   // onto the 4
                          {3, 'D', false},  // onto the 2 now
                          {3, 'B', true}};  // onto the 6
    for (const Case& c : cases) {
        const game::Puzzle37_Tower* from = gems[c.gem]->thisTower.get();
        // Discards the sounds heard so far, so the counts below belong to this drag alone.
        Sounds();
        DragGem(c.gem, c.to);
        EXPECT_EQ(gems[c.gem]->thisTower.get(), c.taken ? towers[c.to] : from)
            << c.gem << " to " << c.to;
        const auto heard = Sounds();
        EXPECT_EQ(Count(heard, "lift"), 1);
        EXPECT_EQ(Count(heard, "drop"), 1) << "the drop sounds, taken or not";
        EXPECT_EQ(puzzle->thisCurrentGem.get(), nullptr);
        EXPECT_FALSE(puzzle->objLight->activeSelf());
    }
    EXPECT_EQ(Stack('A'), (std::vector<int>{5}));
    EXPECT_EQ(Stack('B'), (std::vector<int>{6, 3}));
    EXPECT_EQ(Stack('C'), (std::vector<int>{1}));
    EXPECT_EQ(Stack('D'), (std::vector<int>{4, 2}));
    // A refused or finished move must leave no gem listed twice or missing from the list of the
    // tower it names.
    for (const auto& [value, gem] : gems) {
        const auto& list = gem->thisTower->LIST_GEM;
        EXPECT_EQ(std::count(list.begin(), list.end(), engine::Handle<game::Puzzle37_Gem>(gem)), 1)
            << "gem " << value << " is in the list of its own spindle";
    }
}

// Only a larger gem takes another: one of the same size is refused like a smaller one.
TEST_F(GemTowerTest, AGemIsRefusedOnAGemOfTheSameSize) {
    OpenTower();
    gems[4]->iValue = 2;  // D's gem now matches the 2 on top of B
    DragGem(2, 'D');
    EXPECT_EQ(gems[2]->thisTower.get(), towers['B']);
    EXPECT_EQ(Stack('B'), (std::vector<int>{6, 2}));
    EXPECT_EQ(Stack('D'), (std::vector<int>{2}));
}

TEST_F(GemTowerTest, ACoveredGemCannotBeLiftedAndEmptySpaceKeepsTheLiftedOne) {
    OpenTower();
    Tap(GemAt(1));
    EXPECT_EQ(puzzle->thisCurrentGem.get(), gems[1]);
    EXPECT_TRUE(puzzle->objLight->activeSelf());
    EXPECT_NEAR((puzzle->objLight->transform().position().xy() - kAt - GemAt(1)).length(), 0, 1e-4);
    Tap({0, 4.5f});  // nothing there
    EXPECT_EQ(puzzle->thisCurrentGem.get(), nullptr) << "a press on nothing drops the lift";

    Tap(GemAt(1));
    // Unlike the press on nothing above, this press meets a spindle; letting go elsewhere makes no
    // drop and does not end the lift.
    Press(Spindle('C'));
    Release({0, 4.5f});  // let go over nothing
    EXPECT_EQ(puzzle->thisCurrentGem.get(), gems[1]) << "still lifted";

    // A press on a covered gem lifts nothing and also ends the lift of gem 1, so the tap on C that
    // follows has no gem to move.
    Tap(GemAt(5));  // under the 3 and the 1
    EXPECT_EQ(puzzle->thisCurrentGem.get(), nullptr);
    EXPECT_FALSE(puzzle->objLight->activeSelf());
    Tap(Spindle('C'));
    Step(5);
    EXPECT_EQ(Stack('A'), (std::vector<int>{5, 3, 1}));
    EXPECT_TRUE(Stack('C').empty());
}

TEST_F(GemTowerTest, ASolvedTowerLoadsWithItsFullStackAndTakesNoMoves) {
    OpenTower();
    puzzle->Skip();
    StepSeconds(1.2f);
    // The builder lays out the unsolved stacks, so the full stack on C has to come from loading
    // the solved state.
    Restart();
    Step(5);
    EXPECT_TRUE(puzzle->UNLOCKED());
    EXPECT_EQ(Stack('C'), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_NEAR(GemAt(1).y, kBottom + kSlot * 5, 1e-4);
    EXPECT_NEAR(GemAt(1).x, X('C'), 1e-4);
    // Gem 1 is on top and would be free to move on an unsolved board; here not even the lift
    // sounds.
    DragGem(1, 'A');
    EXPECT_EQ(Stack('C').size(), 6u);
    EXPECT_EQ(Count(Sounds(), "lift"), 0);
}

}  // namespace
