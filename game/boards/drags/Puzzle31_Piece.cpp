/*
 * Gives a draggable piece its position in the world and judges whether it lies near its marker.
 * The puzzle moves it through the vPOS setter and asks isCorrectPos after a release.
 */
#include "game/boards/drags/Puzzle31_Piece.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {
constexpr float kPlacedWithin = 0.3f;
}  // namespace

void Puzzle31_Piece::Awake() {
    thisSpriteRenderder = getComponent<engine::SpriteRenderer>();
    thisTran = &transform();
}

engine::Vec2 Puzzle31_Piece::vPOS() const {
    const engine::Vec3 p = transform().position();
    return {p.x, p.y};
}

void Puzzle31_Piece::vPOS(engine::Vec2 _pos) {
    transform().setPosition({_pos.x, _pos.y, 0.0f});
}

bool Puzzle31_Piece::isCorrectPos() const {
    const engine::Transform* mark = tranCorrectPos.get();
    // A piece without a marker is never in place, so it keeps the puzzle locked.
    if (mark == nullptr) return false;
    const engine::Vec3 target = mark->position();
    // Depth is left out. A piece at (1.2, 2.1) with its marker at (1, 2) is about 0.22 away and
    // passes.
    return (vPOS() - engine::Vec2{target.x, target.y}).length() < kPlacedWithin;
}

void Puzzle31_Piece::Reflect(engine::TypeBuilder<Puzzle31_Piece>& t) {
    t.field("thisSpriteRenderder", &Puzzle31_Piece::thisSpriteRenderder)
        .field("thisTran", &Puzzle31_Piece::thisTran)
        .field("tranCorrectPos", &Puzzle31_Piece::tranCorrectPos)
        .note(HouseRule::inert("a torn piece of a drawing"));
}

}  // namespace game
