#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/handle.hpp"

namespace game {

// Whether a board's pieces are all there and all pass the test. A board with no pieces, or
// with one gone, is not solved: half a board must never open its reward.
template <class Piece, class Test>
bool EveryPiece(const std::vector<engine::Handle<Piece>>& _pieces, Test _test) {
    return !_pieces.empty() &&
           std::all_of(_pieces.begin(), _pieces.end(), [&](const engine::Handle<Piece>& p) {
               const Piece* piece = p.get();
               return piece != nullptr && _test(*piece);
           });
}

}  // namespace game
