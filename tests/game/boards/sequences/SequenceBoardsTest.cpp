#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "game/boards/sequences/Puzzle11Maincode.hpp"
#include "game/boards/sequences/Puzzle13_Maincode.hpp"
#include "game/boards/sequences/Puzzle22_Maincode.hpp"
#include "game/boards/sequences/Puzzle22_Swing.hpp"
#include "tests/game/boards/TapBoardFixture.hpp"

namespace boardtest {
namespace {

// --- two pulls ---

class PullsTest : public TapBoardTest {
  protected:
    // In the solution true stands for the upper pull and false for the lower, so {true, true,
    // false} is solved by "uud". One lamp is made per entry.
    game::Puzzle11Maincode& Open(std::vector<bool> solution) {
        return OpenBoard<game::Puzzle11Maincode>([this, solution](game::Puzzle11Maincode& p) {
            up = &Piece("up", {0, 1});
            down = &Piece("down", {0, -1});
            p.objButtonAbove = up;
            p.objButtonBellow = down;
            p.LIST_CORRECT_BU = solution;
            // Emptied first so that the list holds just the lamps made here, one for each step of
            // the solution.
            p.LIST_LIGHT.clear();
            for (std::size_t i = 0; i < solution.size(); ++i)
                p.LIST_LIGHT.emplace_back(&Obj("lamp" + std::to_string(i), view));
        });
    }
    // A lamp counts as lit when its object is active.
    int Lit(const game::Puzzle11Maincode& p) {
        int n = 0;
        for (const auto& lamp : p.LIST_LIGHT) n += lamp->activeSelf() ? 1 : 0;
        return n;
    }
    engine::GameObject* up = nullptr;
    engine::GameObject* down = nullptr;
};

TEST_F(PullsTest, EachRightPullLightsALampAndAWrongOnePutsThemAllOutAtOnce) {
    struct Case {
        const char* presses;  // u upper, d lower, x beside the pulls
        int lit;
        bool solved;
        int resets;
        // A right pull clicks; a wrong one is heard as a reset instead.
        int clicks;
    };
    // Take "udu": the first u lights a lamp, d is wrong and puts it out with a reset, and the last
    // u counts as a first step again, leaving 1 lit, 1 reset and 2 clicks. In "uudu" the fourth
    // pull meets a solved board and adds no click.
    const Case cases[] = {{"uud", 3, true, 0, 3},  {"ud", 0, false, 1, 1}, {"uux", 2, false, 0, 2},
                          {"uudu", 3, true, 0, 3}, {"d", 0, false, 1, 0},  {"udu", 1, false, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        game::Puzzle11Maincode& p = Open({true, true, false});
        for (const char* k = c.presses; *k != '\0'; ++k) {
            if (*k == 'x')
                TapNothing();
            else
                Tap(*k == 'u' ? *up : *down);
        }
        // Kept in a variable because two counts are taken from it and a second reading would come
        // back empty.
        const auto played = Sounds();
        EXPECT_EQ(Lit(p), c.lit);
        EXPECT_EQ(p.isUnlocked(), c.solved);
        EXPECT_EQ(Count(played, "reset"), c.resets);
        EXPECT_EQ(Count(played, "ui_click"), c.clicks);
        // Progress is wiped between cases so that a board solved by one case does not open solved
        // in the next.
        data->ResetAllData();
    }
}

TEST_F(PullsTest, EnteringTheViewAgainStartsOverAndASolvedBoardTakesNoPullAfterARestart) {
    // A pointer, not a reference, because the restart below hands back another board.
    game::Puzzle11Maincode* p = &Open({true, false});
    Tap(*up);
    Go("yard");
    // Drops the sounds of the pull and of leaving, so that the reset counted below belongs to the
    // entry.
    Sounds();
    Enter();
    EXPECT_EQ(Lit(*p), 0);
    EXPECT_EQ(Count(Sounds(), "reset"), 1) << "heard on every entry once settled";
    Tap(*up);
    Tap(*down);
    EXPECT_TRUE(p->isUnlocked());

    p = &RestartBoard<game::Puzzle11Maincode>();
    EXPECT_TRUE(p->isUnlocked());
    Tap(*up);
    // A solved board comes back unlocked but with its lamps out, so a lit lamp here would mean
    // that the pull had been taken.
    EXPECT_EQ(Lit(*p), 0);
    EXPECT_EQ(Count(Sounds(), "ui_click"), 0);
}

// --- lamps in order ---

class LampsTest : public TapBoardTest {
  protected:
    // Three lamps; the solution is b, c, a.
    game::Puzzle13_Maincode& Open() {
        return OpenBoard<game::Puzzle13_Maincode>([this](game::Puzzle13_Maincode& p) {
            p.sprButton_On = Sprite("on");
            p.sprButton_Off = Sprite("off");
            p.auClickButton = Clip("click");
            p.LIST_CORRECT_BUTTON.clear();
            // The list order is the solution, while the place comes from the letter: a at x -2, b
            // at 0, c at 2. The order to tap therefore differs from the order on screen.
            for (const char* name : {"b", "c", "a"}) {
                engine::GameObject& lamp = Piece(name, {(name[0] - 'b') * 2.0f, 0});
                p.LIST_CORRECT_BUTTON.emplace_back(&lamp.addComponent<engine::SpriteRenderer>());
            }
        });
    }
    engine::GameObject& Lamp(game::Puzzle13_Maincode& p, char name) {
        // These indices repeat the order b, c, a in which Open fills the list; change one and the
        // other must follow.
        return p.LIST_CORRECT_BUTTON[name == 'b' ? 0 : name == 'c' ? 1 : 2]->gameObject();
    }
    // Gives the lit lamps in alphabetical order, not in the order tapped: b and then a reads "ab".
    std::string Lit(game::Puzzle13_Maincode& p) {
        std::string out;
        for (char name : {'a', 'b', 'c'})
            if (Lamp(p, name).getComponent<engine::SpriteRenderer>()->sprite == Sprite("on"))
                out += name;
        return out;
    }
};

TEST_F(LampsTest, ALitLampTakesNoTapAndAWrongOneIsSeenLitThenAllGoDark) {
    game::Puzzle13_Maincode& p = Open();
    EXPECT_EQ(Lit(p), "") << "dark from the start";
    Tap(Lamp(p, 'b'));
    // The second tap on b must not count as a wrong step either: b stays lit and no reset follows
    // from it.
    Tap(Lamp(p, 'b'));
    EXPECT_EQ(Count(Sounds(), "click"), 1) << "a lit lamp cannot be pressed again";
    Tap(Lamp(p, 'a'));
    EXPECT_EQ(Lit(p), "ab") << "the wrong lamp shows lit";
    Tap(Lamp(p, 'c'));
    Step(2);
    EXPECT_EQ(Lit(p), "");
    // The sounds were last read before the wrong lamp was tapped, so the one click is that lamp's,
    // and c, tapped during the wait, added none.
    const auto played = Sounds();
    EXPECT_EQ(Count(played, "click"), 1) << "no tap while the reset is pending";
    EXPECT_EQ(Count(played, "reset"), 1);
    EXPECT_FALSE(p.isUnlocked());

    // The reset has put the order back to its start, so b is the right first lamp again.
    Tap(Lamp(p, 'b'));
    Tap(Lamp(p, 'c'));
    EXPECT_FALSE(p.isUnlocked());
    Tap(Lamp(p, 'a'));
    EXPECT_TRUE(p.isUnlocked());
    EXPECT_EQ(Lit(p), "abc");
    Step(5);
    EXPECT_EQ(Lit(p), "abc") << "a solved board keeps its lamps";
}

// --- swings ---

class SwingsTest : public TapBoardTest {
  protected:
    // Swings a, b, c; the solution a, b, b, c.
    game::Puzzle22_Maincode& Open() {
        return OpenBoard<game::Puzzle22_Maincode>([this](game::Puzzle22_Maincode& p) {
            p.auTouch = Clip("touch");
            // Emptied so that indices 0 to 2 mean the swings of the board being set up now.
            swings.clear();
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& o = Piece(std::string(1, char('a' + i)), {i * 2.0f, 0});
                // Must be made before the two position markers, because Heights takes the swing's
                // first child to be its bird.
                Obj("bird", &o);
                auto& swing = o.addComponent<game::Puzzle22_Swing>();
                swing.thisMovingObj.fSpeed = 10.0f;
                swing.tranPos1 = &Obj("rest", &o).transform();
                // One unit above the rest position, which is where Heights gets its limits of
                // about 0 and about 1.
                swing.tranPos2 = &Obj("raised", &o, {0, 1, 0}).transform();
                swings.push_back(&swing);
            }
            // Swing b is listed twice in a row, so the solution takes four taps on three swings.
            p.LIST_CORRECT_SWING = {swings[0], swings[1], swings[1], swings[2]};
        });
    }
    // Each swing's bird, up (1) or at rest (0).
    std::string Heights() {
        std::string out;
        for (auto* s : swings) {
            const float y = s->gameObject().children().front()->transform().position().y;
            // A bird still on its way gives '~', so a comparison made too early fails instead of
            // passing for up or down.
            out += y > 0.99f ? '1' : y < 0.01f ? '0' : '~';
        }
        return out;
    }
    std::vector<game::Puzzle22_Swing*> swings;
};

TEST_F(SwingsTest, ASwingListedTwiceGoesUpAndDownAndAdvancesTwice) {
    game::Puzzle22_Maincode& p = Open();
    Tap(swings[0]->gameObject());
    Tap(swings[1]->gameObject());
    Step(2);
    EXPECT_EQ(Heights(), "110");
    // The second tap on b is the third step of the solution and brings its bird down again, hence
    // "100" with a still up.
    Tap(swings[1]->gameObject());
    Step(2);
    EXPECT_EQ(Heights(), "100");
    EXPECT_FALSE(p.isUnlocked());
    Tap(swings[2]->gameObject());
    // Read straight after the fourth tap: the board unlocks without waiting for the last swing to
    // finish.
    EXPECT_TRUE(p.isUnlocked());
    EXPECT_EQ(Count(Sounds(), "touch"), 4);
}

TEST_F(SwingsTest, AWrongSwingStillMovesThenHalfASecondLaterAllComeToRest) {
    game::Puzzle22_Maincode& p = Open();
    Tap(swings[0]->gameObject());
    // After a the board expects b, so c is wrong, yet its bird still goes up.
    Tap(swings[2]->gameObject());
    Step(1);
    EXPECT_EQ(Heights(), "101");
    Tap(swings[1]->gameObject());
    EXPECT_EQ(Heights(), "101") << "no tap while the reset is pending";
    Step(3);
    EXPECT_EQ(Heights(), "000");
    EXPECT_EQ(Count(Sounds(), "reset"), 1);
    // The whole solution is tapped without waits, so a swing still moving does not hold up the
    // next right tap.
    for (int i : {0, 1, 1, 2}) Tap(swings[static_cast<std::size_t>(i)]->gameObject());
    EXPECT_TRUE(p.isUnlocked()) << "solvable after the wrong try";
}

}  // namespace
}  // namespace boardtest
