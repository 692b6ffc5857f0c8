#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A digit of the number grid's palette: the chosen one is lit, the others dimmed, and its
// first child (a ring, when it has one) marks it by shape as well.
class Puzzle314_NumberUI : public engine::ComponentT<Puzzle314_NumberUI> {
  public:
    int iNumber = 0;
    engine::Handle<engine::SpriteRenderer> thisSpriteRenderer;

    void isChoose(bool _value);

    void Start() override { thisSpriteRenderer = getComponent<engine::SpriteRenderer>(); }

    static void Reflect(engine::TypeBuilder<Puzzle314_NumberUI>& t);
};

}  // namespace game
