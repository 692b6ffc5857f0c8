#pragma once

#include <cstdint>

namespace game {

// The prices, fixed when the game is built.
struct GameConfig {
    // Of a hint whose own price is 0 or less.
    static constexpr std::int32_t iHintGemPrice = 49;
    static constexpr std::int32_t iSkipPuzzlePrice = 49;
};

}  // namespace game
