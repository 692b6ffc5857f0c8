#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/lines/Puzzle111_Cell.hpp"
#include "game/boards/lines/Puzzle111_Line.hpp"
#include "game/boards/lines/StrokePuzzle.hpp"

namespace game {

// A grid on which each pair of equal end cells is joined by one line through free
// neighbouring cells; lines never cross or share a cell. Solved when every line is drawn.
// A drawn line goes only with the reset.
class Puzzle111_Maincode : public engine::ComponentT<Puzzle111_Maincode, StrokePuzzle> {
  public:
    // One per pair.
    std::vector<engine::Handle<Puzzle111_Line>> LIST_LINE;
    engine::Handle<Puzzle111_Line> thisCurrentLine;
    engine::Handle<engine::GameObject> objCurrentHit;
    engine::Handle<Puzzle111_Cell> thisCurrentCell;
    engine::Handle<engine::AudioClip> auTouchCard;
    engine::Handle<engine::AudioClip> auConnected;
    engine::Handle<engine::AudioClip> auWrong;
    bool isDrawing = false;
    // A thread begun by taps, kept between them; its cells when the finger went down.
    bool isTapChain = false;
    int iCellsAtPress = 0;

    // The first line with no cells, or none.
    Puzzle111_Line* GetLine() const;
    // Orthogonal neighbours only.
    static bool GetAllowCell(const Puzzle111_Cell* _cell1, const Puzzle111_Cell* _cell2);
    void Connected();
    void InConnected();
    void AddedCell();

    void CheckFinish() override;
    void ResetPuzzle() override;

    static void Reflect(engine::TypeBuilder<Puzzle111_Maincode>& t);

  protected:
    // A board solved in an earlier run, or skipped, shows the answer.
    void SetUp() override;
    void SetFinish() override;
    void StrokeBegan() override;
    void StrokeOver(engine::GameObject* _under) override;
    void StrokeEnded() override;
};

}  // namespace game
