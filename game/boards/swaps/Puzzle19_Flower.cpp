/*
 * Keeps a pot's picture in step with the number of the flower it holds. The number alone decides
 * whether the pot is correct, so changes go through the iFLOWER setter, and Start sends the
 * scene's number through it as well.
 */
#include "game/boards/swaps/Puzzle19_Flower.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/swaps/SwapPuzzle.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void Puzzle19_Flower::iFLOWER(int _value) {
    iFlower = _value;
    if (engine::SpriteRenderer* flower = sptFlower.get()) {
        // With three pictures, 0 to 2 are known. For 3 or -1 the sprite is cleared, but the number
        // is still kept.
        const bool known =
            _value >= 0 && static_cast<std::size_t>(_value) < thisFlowerSprites.size();
        flower->sprite = known ? thisFlowerSprites[static_cast<std::size_t>(_value)]
                               : engine::Handle<engine::Sprite>();
    }
    // Runs even when the new number equals the old one, as nothing here tests for a change.
    if (engine::Animator* bloom = thisAnimator.get()) bloom->Rebind();
}

void Puzzle19_Flower::IS_CHOOSED(bool _value) {
    _isChoosed = _value;
    TintChosen(sptPot.get(), _value);
}

void Puzzle19_Flower::Start() {
    iFLOWER(iFlower);
    IS_CHOOSED(false);
}

void Puzzle19_Flower::Reflect(engine::TypeBuilder<Puzzle19_Flower>& t) {
    t.field("sptFlower", &Puzzle19_Flower::sptFlower)
        .field("sptPot", &Puzzle19_Flower::sptPot)
        .field("thisFlowerSprites", &Puzzle19_Flower::thisFlowerSprites)
        .field("thisAnimator", &Puzzle19_Flower::thisAnimator)
        .field("iCorrectFlower", &Puzzle19_Flower::iCorrectFlower)
        .field("iFlower", &Puzzle19_Flower::iFlower)
        .note(HouseRule::inert("a pot of the flower puzzle"));
}

}  // namespace game
