#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/lines/Puzzle111_Cell.hpp"

namespace game {

class Puzzle111_Maincode;

// One line of the pair-connecting board: the cells it runs through, in drawing order. It
// grows cell by cell; it does not follow the finger between cells.
class Puzzle111_Line : public engine::ComponentT<Puzzle111_Line> {
  public:
    engine::Handle<Puzzle111_Maincode> thisPuzzle;
    engine::Handle<engine::LineRenderer> thisLineRender;
    std::vector<engine::Handle<Puzzle111_Cell>> LIST_CELL;
    // The line as the board's answer draws it, for a board solved without drawing it.
    std::vector<engine::Handle<Puzzle111_Cell>> LIST_SOLUTION;
    engine::Vec3 vTempPos;

    int iTotalCell() const { return static_cast<int>(LIST_CELL.size()); }
    bool isShowing() const { return iTotalCell() > 0; }
    Puzzle111_Cell* GetLastCell() const;

    // Appends a free cell; a cell of another line erases this one instead.
    void Add(Puzzle111_Cell* _cell);
    // Runs from one end to the other end of its pair.
    bool IsValidConnection() const;
    // When the stroke ends: keeps a valid connection, erases anything else.
    void Check();
    // Frees its cells and draws nothing.
    void Hide();
    // Lays the answer's cells.
    void ShowSolution();

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle111_Line>& t);

  private:
    bool Contains(const Puzzle111_Cell* _cell) const;
};

}  // namespace game
