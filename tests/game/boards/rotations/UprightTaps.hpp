#pragma once

// The taps a player gives each tile of an open rotation view until it stands upright.

#include <string>

#include "game/puzzles/PuzzleAngles.hpp"

namespace rotationtest {

// One tap per `step` degrees each tile stands off upright, with time for the turn.
inline std::string TapsToUpright(const std::string& view, const game::PieceList& tiles, int step) {
    std::string moves;
    for (const auto& tile : tiles) {
        if (!tile) continue;
        const int turns = (360 - game::AngleZ360(tile.get())) % 360 / step;
        for (int i = 0; i < turns; ++i)
            moves += "tap /Rooms/" + view + "/" + tile->gameObject().name() + "\nwait 0.6\n";
    }
    return moves;
}

}  // namespace rotationtest
