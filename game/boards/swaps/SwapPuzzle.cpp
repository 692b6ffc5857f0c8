/*
 * Marks a piece as chosen through its renderer's colour alone, so the tint itself is the state
 * that gets read back.
 */
#include "game/boards/swaps/SwapPuzzle.hpp"

namespace game {

namespace {
constexpr engine::Color kChosen{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kFree{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void TintChosen(engine::SpriteRenderer* _renderer, bool _chosen) {
    if (_renderer != nullptr) _renderer->color = _chosen ? kChosen : kFree;
}

// Compares with the same constant TintChosen writes; without a renderer the answer is false.
bool IsTintedChosen(const engine::SpriteRenderer* _renderer) {
    return _renderer != nullptr && _renderer->color == kChosen;
}

}  // namespace game
