#pragma once

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A flower pot: it holds one flower by number and wants one of its own.
class Puzzle19_Flower : public engine::ComponentT<Puzzle19_Flower> {
  public:
    engine::Handle<engine::SpriteRenderer> sptFlower;
    engine::Handle<engine::SpriteRenderer> sptPot;
    // The flower pictures by number.
    std::vector<engine::Handle<engine::Sprite>> thisFlowerSprites;
    // The flower's little bloom, played each time it changes.
    engine::Handle<engine::Animator> thisAnimator;
    int iCorrectFlower = 0;
    // The flower in the pot; at start the scene's.
    int iFlower = 0;

    int iFLOWER() const { return iFlower; }
    void iFLOWER(int _value);
    bool IS_CHOOSED() const { return _isChoosed; }
    // The pot greyed while chosen.
    void IS_CHOOSED(bool _value);
    bool isCorrect() const { return iCorrectFlower == iFlower; }

    void Start() override;

    static void Reflect(engine::TypeBuilder<Puzzle19_Flower>& t);

  private:
    bool _isChoosed = false;
};

}  // namespace game
