#include "game/boards/lines/Puzzle111_Maincode.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

Puzzle111_Line* Puzzle111_Maincode::GetLine() const {
    for (const auto& line : LIST_LINE)
        if (Puzzle111_Line* l = line.get(); l != nullptr && !l->isShowing()) return l;
    return nullptr;
}

bool Puzzle111_Maincode::GetAllowCell(const Puzzle111_Cell* _cell1, const Puzzle111_Cell* _cell2) {
    if (_cell1 == nullptr || _cell2 == nullptr) return false;
    const int dx = std::abs(_cell1->thisGamePoint.iX() - _cell2->thisGamePoint.iX());
    const int dy = std::abs(_cell1->thisGamePoint.iY() - _cell2->thisGamePoint.iY());
    // Cells (2, 3) and (2, 4) give 1 and pass; the diagonal (2, 3) and (3, 4) gives 2, and a cell
    // with itself gives 0.
    return dx + dy == 1;
}

void Puzzle111_Maincode::Connected() {
    scenery::PlayClip(auConnected);
}

void Puzzle111_Maincode::InConnected() {
    scenery::PlayClip(auWrong);
}

void Puzzle111_Maincode::AddedCell() {
    scenery::PlayClip(auTouchCard);
}

void Puzzle111_Maincode::StrokeBegan() {
    isDrawing = true;
    if (!isTapChain || !thisCurrentLine) thisCurrentLine = GetLine();
    isTapChain = false;
    const Puzzle111_Line* line = thisCurrentLine.get();
    iCellsAtPress = line != nullptr ? line->iTotalCell() : 0;
}

void Puzzle111_Maincode::StrokeOver(engine::GameObject* _under) {
    if (!isDrawing) return;
    objCurrentHit = _under;
    Puzzle111_Cell* cell = _under != nullptr ? _under->getComponent<Puzzle111_Cell>() : nullptr;
    thisCurrentCell = cell;
    Puzzle111_Line* line = thisCurrentLine.get();
    // With an empty line GetLastCell is null and GetAllowCell refuses, so an ordinary cell cannot
    // start one. A finger that jumps over a cell adds nothing until it reaches a neighbour of the
    // last cell taken.
    if (cell == nullptr || line == nullptr) return;
    // An empty line starts only on an end cell.
    if (!line->isShowing() && cell->isMainCell())
        line->Add(cell);
    else if (GetAllowCell(cell, line->GetLastCell()))
        line->Add(cell);
}

void Puzzle111_Maincode::StrokeEnded() {
    isDrawing = false;
    Puzzle111_Line* line = thisCurrentLine.get();
    // For a player who cannot drag: a tap that adds the next cell keeps the thread for the
    // next tap; a tap that adds none is judged like a lifted finger.
    if (line != nullptr && StrokeWasTap() && line->iTotalCell() == iCellsAtPress + 1 &&
        !line->IsValidConnection()) {
        isTapChain = true;
        return;
    }
    if (line != nullptr) line->Check();
    CheckFinish();
}

void Puzzle111_Maincode::CheckFinish() {
    const bool allDrawn = std::all_of(LIST_LINE.begin(), LIST_LINE.end(),
                                      [](const engine::Handle<Puzzle111_Line>& l) {
                                          return l.get() != nullptr && l->isShowing();
                                      });
    if (!allDrawn) return;
    TheDataManager::DebugLog("FINISH..");
    UNLOCKED(true);
}

void Puzzle111_Maincode::ResetPuzzle() {
    Password::ResetPuzzle();
    // Hiding also frees the cells, so the pairs can be joined again.
    for (const auto& line : LIST_LINE)
        if (Puzzle111_Line* l = line.get()) l->Hide();
}

void Puzzle111_Maincode::SetUp() {
    // After this frame's start steps, once the cells know their lights.
    if (UNLOCKED()) Invoke(&Password::SetFinish, 0.0f);
}

void Puzzle111_Maincode::SetFinish() {
    // A board the player drew keeps its lines; otherwise every line shows the answer, since a
    // line drawn before a skip may hold another line's cells.
    if (GetLine() == nullptr) return;
    // All lines are emptied before any answer is laid. In a single loop, a later line's Hide could
    // free cells that an earlier answer had just taken.
    for (const auto& line : LIST_LINE)
        if (Puzzle111_Line* l = line.get()) l->Hide();
    for (const auto& line : LIST_LINE)
        if (Puzzle111_Line* l = line.get()) l->ShowSolution();
}

void Puzzle111_Maincode::Reflect(engine::TypeBuilder<Puzzle111_Maincode>& t) {
    t.field("LIST_LINE", &Puzzle111_Maincode::LIST_LINE)
        .field("thisCurrentLine", &Puzzle111_Maincode::thisCurrentLine)
        .field("objCurrentHit", &Puzzle111_Maincode::objCurrentHit)
        .field("thisCurrentCell", &Puzzle111_Maincode::thisCurrentCell)
        .field("auTouchCard", &Puzzle111_Maincode::auTouchCard)
        .field("auConnected", &Puzzle111_Maincode::auConnected)
        .field("auWrong", &Puzzle111_Maincode::auWrong)
        .field("isDrawing", &Puzzle111_Maincode::isDrawing)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
