#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/film_player.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "game/boards/swaps/Puzzle18_Chess.hpp"
#include "game/boards/swaps/Puzzle18_Maincode.hpp"
#include "game/boards/swaps/Puzzle19_Flower.hpp"
#include "game/boards/swaps/Puzzle19_Maincode.hpp"
#include "game/boards/swaps/Puzzle26_Domino.hpp"
#include "game/boards/swaps/Puzzle26_Maincode.hpp"
#include "game/scenery/PlayFilm.hpp"
#include "tests/game/boards/TapBoardFixture.hpp"

namespace boardtest {
namespace {

// --- chess ---

class ChessTest : public TapBoardTest {
  protected:
    // Three pieces on squares 0, 2, 4; piece i wants square `wants[i]`. A one-time scare.
    game::Puzzle18_Maincode& Open(std::vector<int> wants, float speed) {
        // The builder holds its own copies of wants and speed, so it does not depend on Open's
        // parameters still being alive. It clears both piece lists first, so running it again
        // leaves no pointers to pieces of an earlier board.
        return OpenBoard<game::Puzzle18_Maincode>([this, wants, speed](game::Puzzle18_Maincode& p) {
            p.auTouch = Clip("touch");
            p.auMove = Clip("move");
            p.LIST_CHESS.clear();
            pieces.clear();
            std::vector<engine::GameObject*> squares;
            // Squares are two units apart, at the same offsets as the pieces' starting places. Obj
            // is given kX explicitly here, while Piece below takes a position without it.
            for (int i = 0; i < 3; ++i)
                squares.push_back(&Obj("square" + std::to_string(i), view, {kX + 2.0f * i, 0, 0}));
            // This needs a loop of its own because a piece may want a square with a higher index:
            // with wants {2, 1, 0}, piece 0 already points at square 2.
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& o = Piece("piece" + std::to_string(i), {2.0f * i, 0});
                o.addComponent<engine::SpriteRenderer>();
                auto& chess = o.addComponent<game::Puzzle18_Chess>();
                chess.thisMovingObj.fSpeed = speed;
                chess.tranCorrectPOS = &squares[static_cast<std::size_t>(wants[i])]->transform();
                p.LIST_CHESS.emplace_back(&chess);
                pieces.push_back(&chess);
            }
            engine::GameObject& f = Obj("scare", view);
            film = &f.addComponent<game::PlayFilm>();
            film->isPlayOneTime = true;
            auto& reel = Obj("reel", &f).addComponent<engine::FilmPlayer>();
            // Shorter than the 0.5 s that the scare test steps, so the film has time to end before
            // the next choice.
            reel.duration = 0.3f;
            film->thisFilmPlayer = &reel;
            p.thisJumpScareFilm = film;
            outside = &Piece("outside", {0, 2});
        });
    }
    // Distance from the board's origin, so the pieces start at 0, 2 and 4 whatever kX is.
    float X(int i) { return pieces[static_cast<std::size_t>(i)]->transform().position().x - kX; }
    void TapPiece(int i) { Tap(pieces[static_cast<std::size_t>(i)]->gameObject()); }
    std::vector<game::Puzzle18_Chess*> pieces;
    game::PlayFilm* film = nullptr;
    engine::GameObject* outside = nullptr;
};

TEST_F(ChessTest, TwoPiecesGlideToEachOthersPlacesAndTheBoardIsTestedAfterTheGlide) {
    // Piece 1 already stands on its square, so the single exchange of 0 and 2 solves the board.
    // They are four units apart, which takes 0.2 s at speed 20.
    game::Puzzle18_Maincode& p = Open({2, 1, 0}, 20.0f);
    TapPiece(0);
    EXPECT_TRUE(pieces[0]->isChoose());
    TapPiece(2);
    TapPiece(1);
    EXPECT_FALSE(pieces[1]->isChoose()) << "no third choice while an exchange is due";
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(X(0), 4.0f);
    EXPECT_FLOAT_EQ(X(2), 0.0f);
    EXPECT_FALSE(pieces[0]->isChoose());
    EXPECT_FALSE(p.isUnlocked()) << "tested only 0.7 s after the exchange";
    // This brings the total to about 1.2 s, past the 0.7 s delay before the board is tested.
    StepSeconds(0.6f);
    EXPECT_TRUE(p.isUnlocked());
    const auto played = Sounds();
    // The refused third tap makes no touch sound, and the move sounds once for the pair, not once
    // for each piece.
    EXPECT_EQ(Count(played, "touch"), 2);
    EXPECT_EQ(Count(played, "move"), 1);
}

TEST_F(ChessTest, APieceStillGlidingAtTheTestFailsItAndTheNextExchangeTestsAgain) {
    // At speed 2 the four units take 2 s, so the test 0.7 s after the exchange finds both pieces
    // still on their way.
    game::Puzzle18_Maincode& p = Open({2, 1, 0}, 2.0f);
    TapPiece(0);
    TapPiece(2);
    StepSeconds(1.3f);
    EXPECT_FALSE(p.isUnlocked()) << "four units at two a second are not covered in 0.7 s";
    // After 2.8 s in all, both pieces stand on their right squares, yet the board stays locked:
    // arriving does not trigger a test, only an exchange does.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(X(0), 4.0f);
    EXPECT_FALSE(p.isUnlocked());
    TapPiece(1);
    TapPiece(1);
    StepSeconds(1.5f);
    EXPECT_FALSE(p.isUnlocked()) << "a choice let go is no exchange and no test";
    // At 20 units a second a glide ends in 0.2 s, well before the test, so from here on only the
    // squares decide the outcome.
    for (auto* piece : pieces) piece->thisMovingObj.fSpeed = 20.0f;
    // The pieces were already right, so this exchange takes them off their squares; the one after
    // it brings them back and is tested in place.
    TapPiece(0);
    TapPiece(2);
    StepSeconds(1.2f);
    EXPECT_FALSE(p.isUnlocked()) << "back where they started";
    TapPiece(0);
    TapPiece(2);
    StepSeconds(1.2f);
    EXPECT_TRUE(p.isUnlocked()) << "the next exchange tests again";
}

TEST_F(ChessTest, TheFirstChoiceStartsTheScareAndOtherTapsChooseNothing) {
    // Every piece starts on its own square and no exchange is made, so only the scare and the
    // choices are at play.
    Open({0, 1, 2}, 20.0f);
    Tap(*outside);
    TapNothing();
    EXPECT_EQ(film->iCountPlayed, 0);
    TapPiece(1);
    StepSeconds(0.5f);
    EXPECT_EQ(film->iCountPlayed, 1);
    TapPiece(1);
    EXPECT_FALSE(pieces[1]->isChoose()) << "the same piece again lets it go";
    // Choosing the piece afresh would start the film a second time if isPlayOneTime were not
    // respected.
    TapPiece(1);
    TapPiece(1);
    StepSeconds(0.5f);
    EXPECT_EQ(film->iCountPlayed, 1) << "a one-time scare plays once";
    EXPECT_FLOAT_EQ(X(1), 2.0f);
    EXPECT_EQ(Count(Sounds(), "move"), 0);
}

// --- flower pots ---

class PotsTest : public TapBoardTest {
  protected:
    // start[i] is the index of the flower pot i begins with. Pot i is right when it holds flower
    // i, so the solved order is 0, 1, 2, ...
    game::Puzzle19_Maincode& Open(std::vector<int> start) {
        return OpenBoard<game::Puzzle19_Maincode>([this, start](game::Puzzle19_Maincode& p) {
            p.auTouch = Clip("click");
            p.auMove = Clip("move");
            p.LIST_FLOWER.clear();
            pots.clear();
            for (std::size_t i = 0; i < start.size(); ++i) {
                engine::GameObject& o = Piece("pot" + std::to_string(i), {2.0f * i, 0});
                auto& pot = o.addComponent<game::Puzzle19_Flower>();
                // The pot's renderer sits on the tapped object and the flower's on a child, so
                // tinting a chosen pot and changing its flower touch different renderers.
                pot.sptPot = &o.addComponent<engine::SpriteRenderer>();
                pot.sptFlower = &Obj("flower", &o).addComponent<engine::SpriteRenderer>();
                pot.thisFlowerSprites = {Sprite("rose"), Sprite("tulip"), Sprite("lily")};
                pot.iCorrectFlower = static_cast<int>(i);
                pot.iFlower = start[i];
                p.LIST_FLOWER.emplace_back(&pot);
                pots.push_back(&pot);
            }
        });
    }
    void TapPot(int i) { Tap(pots[static_cast<std::size_t>(i)]->gameObject()); }
    std::vector<game::Puzzle19_Flower*> pots;
};

TEST_F(PotsTest, TwoPotsExchangeTheirFlowersAndEachHoldingItsOwnSolves) {
    game::Puzzle19_Maincode& p = Open({2, 1, 0});
    EXPECT_EQ(pots[0]->sptFlower->sprite, Sprite("lily")) << "shows its flower from the start";
    TapPot(0);
    EXPECT_TRUE(pots[0]->IS_CHOOSED());
    // Half grey marks the chosen pot.
    EXPECT_EQ(pots[0]->sptPot->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    TapPot(1);
    TapPot(2);
    Step(2);
    EXPECT_EQ(pots[0]->iFLOWER(), 1);
    EXPECT_EQ(pots[1]->iFLOWER(), 2);
    EXPECT_EQ(pots[1]->sptFlower->sprite, Sprite("lily"));
    EXPECT_FALSE(pots[2]->IS_CHOOSED()) << "no choice while the exchange is due";
    EXPECT_FALSE(pots[0]->IS_CHOOSED());
    EXPECT_FALSE(p.isUnlocked());
    // The flowers go from {2, 1, 0} to {1, 2, 0} by the first exchange, to {0, 2, 1} by this one,
    // and to {0, 1, 2} by the last, so the board may unlock only after the third.
    TapPot(0);
    TapPot(2);
    Step(2);
    EXPECT_FALSE(p.isUnlocked());
    TapPot(1);
    TapPot(2);
    Step(2);
    EXPECT_TRUE(p.isUnlocked()) << "tested at once";

    // No exchange is made on the restarted board, so its unlocked state must come from what was
    // kept across the restart.
    game::Puzzle19_Maincode& again = RestartBoard<game::Puzzle19_Maincode>();
    EXPECT_TRUE(again.isUnlocked());
    TapPot(0);
    EXPECT_FALSE(pots[0]->IS_CHOOSED()) << "a solved board takes no tap";
}

// --- dominoes ---

class DominoTest : public TapBoardTest {
  protected:
    // Two pairs wanting 3 and 1, starting (values[0], values[1]) and (values[2], values[3]).
    game::Puzzle26_Maincode& Open(std::vector<int> values) {
        // values must have four entries, because the groups below use tiles[0] to tiles[3].
        return OpenBoard<game::Puzzle26_Maincode>([this, values](game::Puzzle26_Maincode& p) {
            p.auTouch = Clip("touch");
            p.auChange = Clip("change");
            p.LIST_DOMINO_SPRITE.clear();
            // Only the values 1 to 6 get a sprite; a lookup of 7 is expected to give an empty
            // handle.
            for (int v = 1; v <= 6; ++v)
                p.LIST_DOMINO_SPRITE.push_back({v, Sprite("pips" + std::to_string(v))});
            tiles.clear();
            for (std::size_t i = 0; i < values.size(); ++i) {
                engine::GameObject& o = Piece("half" + std::to_string(i), {2.0f * i, 0});
                o.addComponent<engine::SpriteRenderer>();
                auto& tile = o.addComponent<game::Puzzle26_Domino>();
                tile.thisPuzzle = &p;
                tile.iOrininalValue = values[i];
                tiles.push_back(&tile);
            }
            // The first number of each group is the difference its two halves must show.
            p.thisGroupDominos = {{3, tiles[0], tiles[1]}, {1, tiles[2], tiles[3]}};
        });
    }
    void TapTile(int i) { Tap(tiles[static_cast<std::size_t>(i)]->gameObject()); }
    std::vector<game::Puzzle26_Domino*> tiles;
};

TEST_F(DominoTest, APairIsRightWhenItsValuesLieItsNumberApartInEitherOrder) {
    game::Puzzle26_Maincode& p = Open({1, 2, 3, 4});
    struct Case {
        int a, b, want;
        bool right;
    };
    // The order of the halves does not matter: 5 and 2 are 3 apart either way. Equal halves fit a
    // wanted 0, while 1 and 6 are 5 apart and fail a wanted 3.
    for (const Case& c : {Case{5, 2, 3, true}, Case{2, 5, 3, true}, Case{5, 2, 2, false},
                          Case{4, 4, 0, true}, Case{1, 6, 3, false}}) {
        tiles[0]->iDOMINO_VALUE(c.a);
        tiles[1]->iDOMINO_VALUE(c.b);
        game::Puzzle26_Maincode::GroupDomino pair{c.want, tiles[0], tiles[1]};
        EXPECT_EQ(pair.isCorrect(), c.right) << c.a << " " << c.b << " " << c.want;
    }
    // A pair with a missing half is never right, not even when the wanted difference is 0.
    EXPECT_FALSE((game::Puzzle26_Maincode::GroupDomino{0, tiles[0], nullptr}.isCorrect()));
    EXPECT_EQ(p.GetDominoSpr(7), engine::Handle<engine::Sprite>());
}

TEST_F(DominoTest, TwoHalvesExchangeTheirPipsAndResetOnlyLetsTheChoiceGo) {
    // The pairs start 4 and 2 apart while 3 and 1 are wanted, so neither is right.
    game::Puzzle26_Maincode& p = Open({1, 5, 4, 6});
    EXPECT_EQ(tiles[1]->thisSpriter->sprite, Sprite("pips5"));
    TapTile(1);
    p.ResetPuzzle();
    EXPECT_EQ(tiles[1]->thisSpriter->color, engine::Color::white());
    EXPECT_EQ(Count(Sounds(), "reset"), 0) << "no reset sound of its own";
    // Had the reset left tile 1 chosen, this tap would complete an exchange with it, and the
    // values checked below would differ.
    TapTile(0);
    TapTile(2);
    Step(2);
    EXPECT_EQ(tiles[0]->iDOMINO_VALUE(), 4);
    EXPECT_EQ(tiles[2]->thisSpriter->sprite, Sprite("pips1"));
    EXPECT_EQ(Count(Sounds(), "change"), 1);
    EXPECT_FALSE(p.isUnlocked()) << "(4, 5) and (1, 6)";
    TapTile(0);
    TapTile(2);
    // Both halves are chosen but no step has run the exchange yet, so the reset must drop the
    // pending pair as well as the choice.
    p.ResetPuzzle();
    Step(3);
    EXPECT_EQ(tiles[0]->iDOMINO_VALUE(), 4) << "a reset before the exchange cancels it";
    // From 4, 5, 1, 6 the first exchange gives 1, 5, 4, 6 and the second 1, 4, 5, 6, so the pairs
    // are 3 and 1 apart as wanted.
    for (auto [a, b] : {std::pair{0, 2}, std::pair{1, 2}}) {
        TapTile(a);
        TapTile(b);
        Step(2);
    }
    EXPECT_TRUE(p.isUnlocked()) << "(1, 4) and (5, 6)";
}

}  // namespace
}  // namespace boardtest
