#pragma once

// The landing's portrait as a plain board: where a tap moves a part, and the shortest taps back
// to the picture, for the portrait's own tests and for the walkthrough.

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/boards/slides/Puzzle216_Maincode.hpp"

namespace slidetest {

using Cell = game::Puzzle216_Maincode::Cell;

// The portrait's board: cells x, y 1 to 3 in the class's 5 x 6 grid, 0 for a blank.
using Board3 = std::array<int, 9>;
inline int Index(Cell c) {
    return (c.x - 1) * 3 + (c.y - 1);
}
inline Cell CellOf(int i) {
    return {i / 3 + 1, i % 3 + 1};
}

// The board after a tap on cell i, by the class's own rule; the same board when it moves
// nothing.
inline Board3 AfterTap(const Board3& b, int i) {
    if (b[i] == 0) return b;
    const auto isEmpty = [&](Cell c) -> std::optional<bool> {
        if (c.x < 1 || c.x > 3 || c.y < 1 || c.y > 3) return std::nullopt;
        return b[Index(c)] == 0;
    };
    const auto to = game::Puzzle216_Maincode::EmptyNeighbourOf(CellOf(i), {5, 6}, isEmpty);
    if (!to) return b;
    Board3 next = b;
    next[Index(*to)] = b[i];
    next[i] = 0;
    return next;
}

inline long long Key(const Board3& b) {
    long long k = 0;
    for (int v : b) k = k * 8 + v;
    return k;
}

// (1,1) and (3,3) blank, parts 1 to 7 in the other cells.
inline Board3 Goal() {
    Board3 g{};
    int part = 1;
    for (int i = 0; i < 9; ++i)
        if (!(CellOf(i) == Cell{1, 1}) && !(CellOf(i) == Cell{3, 3})) g[i] = part++;
    return g;
}

// The shortest taps from board s to the picture, by the class's rule (cell indices).
inline std::vector<int> TapsToPicture(const Board3& s) {
    std::map<long long, std::pair<long long, int>> from;
    std::deque<Board3> queue{s};
    from[Key(s)] = {-1, -1};
    while (!queue.empty() && !from.contains(Key(Goal()))) {
        const Board3 b = queue.front();
        queue.pop_front();
        for (int i = 0; i < 9; ++i) {
            const Board3 n = AfterTap(b, i);
            if (from.contains(Key(n))) continue;
            from[Key(n)] = {Key(b), i};
            queue.push_back(n);
        }
    }
    std::vector<int> taps;
    for (long long k = Key(Goal()); from.at(k).first != -1; k = from.at(k).first)
        taps.insert(taps.begin(), from.at(k).second);
    return taps;
}

}  // namespace slidetest
