#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/MovingObj.hpp"
#include "game/puzzles/Point.hpp"

namespace game {

class Puzzle310_Maincode;

// One piece of the sliding grid: it stands on a point and glides to the next one it is sent
// to; on its own point it shows its bright symbol in yellow.
class Puzzle310_Piece : public engine::ComponentT<Puzzle310_Piece> {
  public:
    engine::Handle<engine::Sprite> sprSymbol;
    engine::Handle<engine::Sprite> sprBrightSymbol;
    engine::Handle<engine::SpriteRenderer> spreSymbol;
    MovingObj thisMoving;
    engine::Handle<Puzzle310_Maincode> thisPuzzle;
    engine::Handle<engine::Transform> thisTran;
    engine::Vec2 vStartingPos;
    engine::Handle<Point> thisCorrectPoint;
    engine::Handle<Point> thisPoint;

    Point* POINT() const { return thisPoint.get(); }
    // Stands the piece on a point: the point it leaves is freed (with the move sound), the new
    // one taken, the glide started and the symbol changed at once.
    void POINT(Point* _value);
    bool isCorrectPos() const;
    engine::Vec2 vPOS() const;
    void vPOS(engine::Vec2 _pos);

    // Back on the point nearest where the scene put it.
    void Reset();
    void MoveUp() { Slide(0, 1); }
    void MoveDown() { Slide(0, -1); }
    void MoveLeft() { Slide(-1, 0); }
    void MoveRight() { Slide(1, 0); }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle310_Piece>& t);

  private:
    void Slide(int _dx, int _dy);
    // Where a piece stands when its board is laid out: a solved board keeps its pieces on
    // their own points after a restart.
    void PlaceAtStart();
};

}  // namespace game
