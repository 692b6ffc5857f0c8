#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

class Password;
class Point;

// A puzzle that collects the points of its grid implements this beside Password.
class PointBoard {
  public:
    virtual void AddPoint(Point* _point) = 0;

  protected:
    ~PointBoard() = default;
};

// One point of a puzzle's grid; it registers with its puzzle when it starts.
class Point : public engine::ComponentT<Point> {
  public:
    // Must also be a PointBoard to take the point.
    engine::Handle<Password> thisPuzzle;
    int ix = 0;
    int iy = 0;
    engine::Handle<engine::Transform> thisTran;
    // The point is blocked.
    bool isStone = false;
    // Owned by the puzzle.
    bool isUsed = false;

    int iX() const { return ix; }
    int iY() const { return iy; }
    engine::Vec2 vPOS() const;
    bool IS_STONE() const { return isStone; }

    void Start() override;

    static void Reflect(engine::TypeBuilder<Point>& t);
};

}  // namespace game
