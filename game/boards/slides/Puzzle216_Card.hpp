#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

class Puzzle216_Maincode;

// A cell of the sliding picture. It shows one part of the picture, or nothing while empty,
// and enters itself into its puzzle's grid when it starts.
class Puzzle216_Card : public engine::ComponentT<Puzzle216_Card> {
  public:
    engine::Handle<Puzzle216_Maincode> thisPuzzle;
    int iX = 0;
    int iY = 0;
    // The shuffle leaves this cell's part where it is; the player may still slide it.
    bool isFix = false;
    engine::Handle<engine::SpriteRenderer> thisSpriteRenderer;
    // The cell's own part: what it shows at start (none for a cell that starts empty).
    engine::Handle<engine::Sprite> sprOriginal;

    int iIndexX() const { return iX; }
    int iIndexY() const { return iY; }
    engine::Handle<engine::Sprite> sprSPRITE() const;
    void sprSPRITE(const engine::Handle<engine::Sprite>& _sprite);
    bool isEmpty() const { return !sprSPRITE(); }
    bool isCorrectSprite() const { return sprSPRITE() == sprOriginal; }

    void Start() override;

    static void Reflect(engine::TypeBuilder<Puzzle216_Card>& t);
};

}  // namespace game
