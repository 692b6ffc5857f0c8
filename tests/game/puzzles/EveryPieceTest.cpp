#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/handle.hpp"
#include "game/puzzles/EveryPiece.hpp"

namespace {

struct Piece : engine::Trackable {
    explicit Piece(bool right) : right(right) {}
    bool right;
};

bool IsRight(const Piece& p) {
    return p.right;
}

TEST(EveryPieceTest, SolvesOnlyAFullBoardWhosePiecesAllPass) {
    struct Case {
        const char* what;
        std::vector<bool> pieces;  // each piece's answer
        int destroyed;             // which piece is gone before the test, or -1
        bool solved;
    };
    const Case cases[] = {
        {"no pieces at all", {}, -1, false},
        {"every piece right", {true, true, true}, -1, true},
        {"one piece wrong", {true, false, true}, -1, false},
        {"a right piece destroyed", {true, true, true}, 1, false},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<Piece>> owned;
        std::vector<engine::Handle<Piece>> board;
        for (bool right : c.pieces) {
            owned.push_back(std::make_unique<Piece>(right));
            board.emplace_back(owned.back().get());
        }
        if (c.destroyed >= 0) owned[static_cast<std::size_t>(c.destroyed)].reset();
        EXPECT_EQ(game::EveryPiece(board, IsRight), c.solved) << c.what;
    }
}

}  // namespace
