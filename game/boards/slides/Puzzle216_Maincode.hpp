#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/slides/Puzzle216_Card.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// The sliding picture: a grid of cells with at least one empty; a tapped part slides into
// an empty cell beside it. Solved when every part is back in its own cell.
class Puzzle216_Maincode : public engine::ComponentT<Puzzle216_Maincode, Password> {
  public:
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };
    // Whether the cell at (x, y) is empty; nullopt where the grid has no cell.
    using EmptyAt = std::function<std::optional<bool>(Cell)>;

    // Indexed [x][y].
    std::vector<std::vector<engine::Handle<Puzzle216_Card>>> ArrayJigsaw;
    engine::Handle<engine::AudioClip> auTouching;
    // Shuffled and ready for taps.
    bool isInitDone = false;
    engine::Vec2 vSize{5, 6};

    // Where a tap on `_tapped` sends its part: the first empty cell of right, left, up,
    // down, each coordinate kept inside the grid's extent; nullopt when none is empty.
    static std::optional<Cell> EmptyNeighbourOf(Cell _tapped, engine::Vec2 _size,
                                                const EmptyAt& _isEmpty);

    // A cell enters itself at its coordinates; one outside the grid is left out.
    void AddCell(Puzzle216_Card& _cell);
    Puzzle216_Card* CellAt(Cell _at) const;
    // Each cell in turn swaps its part with a random neighbour (fixed cells stay).
    void Shuffle();

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;
    // Every part in its own cell.
    void SetFinish() override;
    // Shuffles again from the board as it is, without a sound.
    void ResetPuzzle() override;

    static void Reflect(engine::TypeBuilder<Puzzle216_Maincode>& t);

  protected:
    void OnCreate() override;

  private:
    void ShuffleAtStart();
    void Tap(Puzzle216_Card& _cell);
};

}  // namespace game
