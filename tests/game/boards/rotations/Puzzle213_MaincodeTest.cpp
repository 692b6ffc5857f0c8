#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "game/boards/rotations/Puzzle213_Maincode.hpp"
#include "game/boards/rotations/Puzzle213_Root.hpp"
#include "game/boards/rotations/Puzzle213_Stone.hpp"
#include "game/items/CollectionItemButton.hpp"
#include "tests/game/boards/PieceBoardFixture.hpp"

namespace {

using engine::Vec2;

// The workshop's marble toy: two turntables 1.6 apart sharing the spot between them, three
// marbles and their cups, a crank to put in first.
class MarbleToyTest : public boardtest::PieceBoardTest {
  protected:
    // The tables are centred at (-0.8, 0) and (0.8, 0), and each has four spots 0.8 from its
    // centre, a quarter turn apart. C is the east spot of the left table and the west spot of the
    // right one.
    static constexpr std::pair<const char*, Vec2> kSpots[] = {
        {"C", {0, 0}},        {"LN", {-0.8f, 0.8f}}, {"LW", {-1.6f, 0}},   {"LS", {-0.8f, -0.8f}},
        {"RN", {0.8f, 0.8f}}, {"RE", {1.6f, 0}},     {"RS", {0.8f, -0.8f}}};
    static Vec2 Spot(const std::string& name) {
        for (const auto& [n, at] : kSpots)
            if (name == n) return at;
        // An unknown name gives a point far off the toy, so a misspelt spot shows up as a
        // misplaced piece.
        return {99, 99};
    }
    // Taps on the outer half of each table, away from the spot they share.
    static constexpr Vec2 kLeft{-1.3f, -0.3f};
    // This is about 0.58 from the right table's centre, inside its 0.7 collider, and over 2 from
    // the left one's.
    static constexpr Vec2 kRight{1.3f, -0.3f};

    MarbleToyTest() {
        Define("crank");
        Define("spanner");
    }

    void OpenToy() {
        Open([this] {
            toy = &AddBoard<game::Puzzle213_Maincode>("p_marbles");
            toy->auTouch = Clip("touch");
            // With this set a table turns anticlockwise: a marble on the right table goes RE, RN,
            // C, RS and back to RE.
            toy->isClockRotate = true;
            toy->thisPartManager.ARRAY_COLLECTION_ITEM_DATA = {Def("crank")};
            engine::GameObject& crank = Piece("crank_part", {2.4f, -1.2f});
            // The crank's part starts hidden and shows once the crank has been put in.
            crank.setActive(false);
            toy->thisPartManager.ARRAY_OBJ_PART_OF_ITEM = {&crank};
            engine::GameObject& circle = Piece("ready", {0, -1.6f});
            toy->objRedCircle = &circle;
            for (const auto& [name, at] :
                 {std::pair{"left", Vec2{-0.8f, 0}}, std::pair{"right", Vec2{0.8f, 0}}}) {
                engine::GameObject& table = Piece(name, at);
                table.addComponent<engine::CircleCollider2D>().radius = 0.7f;
                table.addComponent<game::Puzzle213_Root>().thisRotateObj.fSpeed = 0.25f;
            }
            // Each row is a marble, its starting spot and its cup. Red and blue stay on the table
            // they start on, while yellow must cross from the left one to the right one through C.
            const std::array<std::array<const char*, 3>, 3> marbles{
                {{"red", "RE", "RN"}, {"blue", "LN", "LW"}, {"yellow", "LS", "RE"}}};
            for (const auto& [name, start, cup] : marbles) {
                engine::GameObject& goal = Piece(std::string("cup_") + name, Spot(cup));
                auto& stone = Piece(name, Spot(start)).addComponent<game::Puzzle213_Stone>();
                stone.tranCorrectPos = &goal.transform();
                toy->LIST_STONE.emplace_back(&stone);
            }
        });
        Step(2);
    }
    void Choose(const std::string& id) {
        game::CollectionItemButton* slot = SlotOf(id);
        // A failed assert here ends this helper alone, and the calling test goes on.
        ASSERT_NE(slot, nullptr) << id;
        if (Chosen() != id) Click(slot->buThis);
    }
    // The spot the marble is at, or "" between spots.
    std::string SpotOf(int marble) const {
        // Taking kAt away gives the position within the toy. The 0.05 tolerance lets a marble that
        // has stopped match its spot, while one in mid-turn gives an empty name.
        const Vec2 at = toy->LIST_STONE[marble]->vPOS() - kAt;
        for (const auto& [name, spot] : kSpots)
            if ((spot - at).length() < 0.05f) return name;
        return "";
    }
    void TurnAndSettle(Vec2 table) {
        Tap(table);
        // Forty frames are enough for a quarter turn to finish.
        Step(40);
    }
    // Puts the crank in.
    void Crank() {
        Give({"crank"});
        Choose("crank");
        // High above both tables, so the press puts the crank in without landing on a table.
        Tap({0, 2.5f});
    }

    game::Puzzle213_Maincode* toy = nullptr;
};

// Indices into LIST_STONE, in the order OpenToy() adds the marbles.
enum { RED, BLUE, YELLOW };

TEST_F(MarbleToyTest, TheTablesTurnOnlyOnceTheCrankIsInAndAnythingElseIsLeftInTheBar) {
    OpenToy();
    Give({"spanner"});
    TurnAndSettle(kRight);
    EXPECT_EQ(SpotOf(RED), "RE") << "no crank, no turn";
    Choose("spanner");
    TurnAndSettle(kRight);
    EXPECT_EQ(SpotOf(RED), "RE");
    EXPECT_FALSE(Def("spanner")->IS_USED());
    EXPECT_EQ(Bar(), (std::vector<std::string>{"spanner"}));
    EXPECT_FALSE(toy->objRedCircle->activeSelf());
    EXPECT_EQ(Count(Sounds(), "touch"), 0);

    Crank();
    EXPECT_TRUE(Def("crank")->IS_USED());
    EXPECT_EQ(Bar(), (std::vector<std::string>{"spanner"}));
    EXPECT_TRUE(toy->thisPartManager.ARRAY_OBJ_PART_OF_ITEM[0]->activeSelf());
    EXPECT_TRUE(toy->objRedCircle->activeSelf());
    EXPECT_EQ(SpotOf(RED), "RE") << "the press that puts the crank in turns nothing";
    TurnAndSettle(kRight);
    EXPECT_EQ(SpotOf(RED), "RN");
    EXPECT_EQ(Count(Sounds(), "touch"), 1);
}

TEST_F(MarbleToyTest, TheAuthoredTurnsCarryEveryMarbleToItsCupAndTheLastOneSolvesAsItStops) {
    OpenToy();
    Crank();
    struct Turn {
        Vec2 table;
        const char *red, *blue, *yellow;
    };
    // Each row is the table tapped and where red, blue and yellow then stand. The one left turn
    // takes blue from LN into its cup at LW and yellow from LS to C; the last two right turns
    // carry yellow on through RS to RE while red goes round to RN.
    const Turn turns[] = {{kRight, "RN", "LN", "LS"}, {kRight, "C", "LN", "LS"},
                          {kRight, "RS", "LN", "LS"}, {kLeft, "RS", "LW", "C"},
                          {kRight, "RE", "LW", "RS"}, {kRight, "RN", "LW", "RE"}};
    for (const Turn& t : turns) {
        EXPECT_FALSE(toy->UNLOCKED());
        TurnAndSettle(t.table);
        EXPECT_EQ(SpotOf(RED), t.red);
        EXPECT_EQ(SpotOf(BLUE), t.blue);
        EXPECT_EQ(SpotOf(YELLOW), t.yellow);
        // The marble rides on a turning table but must not turn with it.
        EXPECT_NEAR(toy->LIST_STONE[RED]->transform().eulerZ(), 0.0f, 1e-3) << "upright";
    }
    EXPECT_TRUE(toy->UNLOCKED()) << "without a further tap";
    EXPECT_TRUE(Solved("p_marbles"));
    // The yellow marble went over from the left table to the right one.
    EXPECT_EQ(toy->LIST_STONE[YELLOW]->transform().parent(),
              &board->findChild("right")->transform());
}

TEST_F(MarbleToyTest, ATapDuringATurnOnlySoundsAndTheOtherTableCatchesNothingFromIt) {
    OpenToy();
    Crank();
    TurnAndSettle(kRight);
    TurnAndSettle(kRight);
    ASSERT_EQ(SpotOf(RED), "C");
    Sounds();
    Tap(kRight);  // red leaves the shared spot
    // Red has just left C on the right table. This tap and the next come before that turn ends, so
    // they sound without starting a turn, and red moves one quarter, from C to RS.
    Tap(kLeft);
    Tap(kRight);
    Step(40);
    EXPECT_EQ(Count(Sounds(), "touch"), 3);
    EXPECT_EQ(SpotOf(RED), "RS") << "one quarter";
    EXPECT_EQ(SpotOf(BLUE), "LN") << "the left table stayed";
    EXPECT_EQ(SpotOf(YELLOW), "LS");
}

TEST_F(MarbleToyTest, ASolvedToyLoadsWithItsMarblesInTheirCupsAndTakesNoTurns) {
    OpenToy();
    Crank();
    for (Vec2 t : {kRight, kRight, kRight, kLeft, kRight, kRight}) TurnAndSettle(t);
    ASSERT_TRUE(toy->UNLOCKED());
    StepSeconds(1.2f);
    Restart();
    Step(2);
    EXPECT_TRUE(toy->UNLOCKED());
    EXPECT_TRUE(toy->objRedCircle->activeSelf()) << "the crank stays in";
    EXPECT_EQ(SpotOf(RED), "RN");
    EXPECT_EQ(SpotOf(BLUE), "LW");
    EXPECT_EQ(SpotOf(YELLOW), "RE");
    TurnAndSettle(kRight);
    EXPECT_EQ(SpotOf(RED), "RN");
    EXPECT_EQ(Count(Sounds(), "touch"), 0);
}

}  // namespace
