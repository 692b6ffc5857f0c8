#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/DetectingInput.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/Point.hpp"

namespace game {

class Puzzle310_Piece;

// Pieces on a grid of points: a piece touched and swiped slides until a stone, another piece
// or the board's edge stops it. Solved when every piece stands on its own point. For a player
// who cannot swipe, a tap on a piece and then a tap off the pieces slides it towards that tap.
class Puzzle310_Maincode : public engine::ComponentT<Puzzle310_Maincode, Password>,
                           public PointBoard {
  public:
    DetectingInput thisDetectingInput;
    std::vector<engine::Handle<Puzzle310_Piece>> LIST_PIECE;
    // Columns x rows, filled by the points as they start.
    std::vector<engine::Handle<Point>> ARRAY_POINT;
    int iWIEGHT = 6;
    int iHEIGHT = 6;
    engine::Handle<Puzzle310_Piece> thisCurrentPiece;
    // The piece last tapped without a swipe.
    engine::Handle<Puzzle310_Piece> thisChosenPiece;
    bool isSwiped = false;
    engine::Handle<engine::AudioClip> auTouchPiece;
    engine::Handle<engine::AudioClip> auMovePiece;

    void AddPoint(Point* _point) override;
    // None outside the board or where no point registered.
    Point* GetPoint(int _x, int _y) const;
    // The nearest free-standing point (not a stone) closer than 10 units; the first visited
    // wins a tie, column by column from the left, row by row from the bottom.
    Point* GetCurrentPoint(engine::Vec2 _pos) const;
    void SetMoving();
    // Slides the piece one way, along the axis on which `_toward` lies farther from it.
    void SlideToward(Puzzle310_Piece& _piece, engine::Vec2 _toward);

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;
    // The reset sound, then every piece back to its start, in list order.
    void ResetPuzzle() override;

    static void Reflect(engine::TypeBuilder<Puzzle310_Maincode>& t);

  protected:
    void OnCreate() override;
};

}  // namespace game
