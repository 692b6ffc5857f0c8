/*
 * Moves one piece between the points of its board. Start records the scene position and, after a
 * delay, PlaceAtStart puts the piece on a point; later swipes arrive through Slide. These
 * placements go through POINT, which updates the isUsed marks that Slide reads as obstacles.
 * Update only advances the glide, so the piece belongs to its new point before it is seen to
 * arrive.
 */
#include "game/boards/slides/Puzzle310_Piece.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/slides/Puzzle310_Maincode.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {

// Everything has registered by then, so the nearest point can be found.
constexpr float kPlaceDelay = 0.15f;
// The farthest a piece slides in one swipe.
constexpr int kLongestSlide = 10;
constexpr engine::Color kBrightTint{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

}  // namespace

void Puzzle310_Piece::POINT(Point* _value) {
    // Null is ignored, so a Reset that finds no point in reach leaves the piece where it is.
    if (_value == nullptr) return;
    Point* old = thisPoint.get();
    if (old != nullptr && old != _value) {
        old->isUsed = false;
        if (Puzzle310_Maincode* puzzle = thisPuzzle.get()) puzzle->SetMoving();
    }
    thisPoint = _value;
    _value->isUsed = true;
    thisMoving.MoveTo(_value->vPOS());
    if (engine::SpriteRenderer* r = spreSymbol.get()) {
        // Reads thisPoint, so it must come after the assignment above.
        const bool right = isCorrectPos();
        r->sprite = right ? sprBrightSymbol : sprSymbol;
        r->color = right ? kBrightTint : engine::Color::white();
    }
}

bool Puzzle310_Piece::isCorrectPos() const {
    // Without the first test, a piece with neither point set would count as correct.
    return thisPoint && thisPoint.get() == thisCorrectPoint.get();
}

engine::Vec2 Puzzle310_Piece::vPOS() const {
    const engine::Transform* t = thisTran.get();
    return t != nullptr ? t->position().xy() : engine::Vec2{};
}

void Puzzle310_Piece::vPOS(engine::Vec2 _pos) {
    if (engine::Transform* t = thisTran.get()) t->setPosition({_pos.x, _pos.y, 0.0f});
}

void Puzzle310_Piece::Reset() {
    if (const Puzzle310_Maincode* puzzle = thisPuzzle.get())
        POINT(puzzle->GetCurrentPoint(vStartingPos));
}

void Puzzle310_Piece::PlaceAtStart() {
    const Puzzle310_Maincode* puzzle = thisPuzzle.get();
    if (puzzle == nullptr || !puzzle->UNLOCKED() || !thisCorrectPoint) {
        Reset();
        return;
    }
    POINT(thisCorrectPoint.get());
    // Sets the position outright instead of leaving it to the glide.
    vPOS(thisCorrectPoint->vPOS());
}

void Puzzle310_Piece::Slide(int _dx, int _dy) {
    const Puzzle310_Maincode* puzzle = thisPuzzle.get();
    const Point* from = thisPoint.get();
    if (puzzle == nullptr || from == nullptr) return;
    // From ix 1 moving right with a stone at ix 4, k = 1 and 2 are free and k = 3 stops the scan,
    // so reach is 2 and the piece goes to ix 3. A blocked first step gives reach 0, which leads
    // back to the starting point and moves nothing.
    int reach = kLongestSlide;
    for (int k = 1; k <= kLongestSlide; ++k) {
        const Point* next = puzzle->GetPoint(from->ix + _dx * k, from->iy + _dy * k);
        if (next == nullptr || next->IS_STONE() || next->isUsed) {
            reach = k - 1;
            break;
        }
    }
    Point* to = puzzle->GetPoint(from->ix + _dx * reach, from->iy + _dy * reach);
    if (to != nullptr && to != from) POINT(to);
}

void Puzzle310_Piece::Start() {
    thisTran = &transform();
    thisMoving.Init(&transform());
    // Taken before the first placement, as Reset searches from here.
    vStartingPos = transform().position().xy();
    Invoke(&Puzzle310_Piece::PlaceAtStart, kPlaceDelay);
}

void Puzzle310_Piece::Update() {
    thisMoving.Advance(world().time().deltaTime());
}

void Puzzle310_Piece::Reflect(engine::TypeBuilder<Puzzle310_Piece>& t) {
    t.field("sprSymbol", &Puzzle310_Piece::sprSymbol)
        .field("sprBrightSymbol", &Puzzle310_Piece::sprBrightSymbol)
        .field("spreSymbol", &Puzzle310_Piece::spreSymbol)
        .field("thisMoving", &Puzzle310_Piece::thisMoving)
        .field("thisPuzzle", &Puzzle310_Piece::thisPuzzle)
        .field("thisCorrectPoint", &Puzzle310_Piece::thisCorrectPoint)
        .note(HouseRule::inert("a piece of a sliding board"));
}

}  // namespace game
