#pragma once

#include <cstdint>

namespace game {

// The prices, fixed when the game is built.
struct GameConfig {
    // A hint's steps. A nudge costs less than half the starting gold, so a new player can
    // try two; the picture and the solution together stay under a skip, and the solution
    // alone is one free-gold video.
    static constexpr std::int32_t iHintNudgePrice = 3;
    // Of a hint picture whose own price is 0 or less.
    static constexpr std::int32_t iHintGemPrice = 15;
    static constexpr std::int32_t iHintSolutionPrice = 25;
    static constexpr std::int32_t iSkipPuzzlePrice = 49;
};

}  // namespace game
