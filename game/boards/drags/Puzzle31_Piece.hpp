#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A torn piece of the drawing puzzle and the marker of the place it belongs.
class Puzzle31_Piece : public engine::ComponentT<Puzzle31_Piece> {
  public:
    engine::Handle<engine::SpriteRenderer> thisSpriteRenderder;
    engine::Handle<engine::Transform> thisTran;
    engine::Handle<engine::Transform> tranCorrectPos;

    // World x, y; writing puts the piece at depth 0.
    engine::Vec2 vPOS() const;
    void vPOS(engine::Vec2 _pos);
    // Near enough its place, whatever its angle.
    bool isCorrectPos() const;

    void Awake() override;

    static void Reflect(engine::TypeBuilder<Puzzle31_Piece>& t);
};

}  // namespace game
