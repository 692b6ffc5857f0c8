#pragma once

#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

class Puzzle26_Maincode;

// A domino half showing a value, in its board's picture for that value.
class Puzzle26_Domino : public engine::ComponentT<Puzzle26_Domino> {
  public:
    engine::Handle<Puzzle26_Maincode> thisPuzzle;
    engine::Handle<engine::SpriteRenderer> thisSpriter;
    // The value at start.
    int iOrininalValue = 0;

    // Greyed while chosen.
    void isCHOOSE(bool _chosen);
    int iDOMINO_VALUE() const { return iDominoValue; }
    void iDOMINO_VALUE(int _value);

    void Start() override;

    static void Reflect(engine::TypeBuilder<Puzzle26_Domino>& t);

  private:
    int iDominoValue = 0;
};

}  // namespace game
