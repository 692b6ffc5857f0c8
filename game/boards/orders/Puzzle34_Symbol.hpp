#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A symbol of the symbol puzzle that is lit or dark, and the state it should be in.
class Puzzle34_Symbol : public engine::ComponentT<Puzzle34_Symbol> {
  public:
    engine::Handle<engine::SpriteRenderer> thisSymbol;
    bool isChoosed = false;
    bool isConfigStatus = false;

    bool IS_CHOOSED() const { return isChoosed; }
    // Lit shows the light white and opaque; dark hides it.
    void IS_CHOOSED(bool _value);
    bool isCorrect() const { return isChoosed == isConfigStatus; }

    // Every run starts dark.
    void Start() override;

    static void Reflect(engine::TypeBuilder<Puzzle34_Symbol>& t);
};

}  // namespace game
