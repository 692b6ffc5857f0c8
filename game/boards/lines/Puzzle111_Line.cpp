/*
 * Grows, checks, erases and draws one line of cells. LIST_CELL is the shared state: Add appends to
 * it during a stroke, Check keeps or hides it at the end, and Update turns it into vertices each
 * frame. Cells in the list are marked as used, which is how lines keep off each other's cells, so
 * the list and the marks have to change together. Add and Check report to the puzzle, which plays
 * the sounds.
 */
#include "game/boards/lines/Puzzle111_Line.hpp"

#include <algorithm>

#include "engine/scene/reflect.hpp"
#include "game/boards/lines/Puzzle111_Maincode.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

namespace {

constexpr float kLineZ = -1.0f;
constexpr int kMostEndCells = 2;

}  // namespace

void Puzzle111_Line::Awake() {
    if (!thisLineRender) thisLineRender = getComponent<engine::LineRenderer>();
}

Puzzle111_Cell* Puzzle111_Line::GetLastCell() const {
    return LIST_CELL.empty() ? nullptr : LIST_CELL.back().get();
}

bool Puzzle111_Line::Contains(const Puzzle111_Cell* _cell) const {
    return std::any_of(
        LIST_CELL.begin(), LIST_CELL.end(),
        [_cell](const engine::Handle<Puzzle111_Cell>& c) { return c.get() == _cell; });
}

void Puzzle111_Line::Add(Puzzle111_Cell* _cell) {
    // The test for the line's own cells must come before the used test: they are marked as used
    // too, so a finger resting on the last cell would otherwise erase the line.
    if (_cell == nullptr || Contains(_cell)) return;
    if (_cell->IS_USED()) {
        // Another line's cell: this stroke is lost, and may start again on a free end.
        Hide();
        return;
    }
    LIST_CELL.emplace_back(_cell);
    _cell->IS_USED(true);
    if (Puzzle111_Maincode* puzzle = thisPuzzle.get()) puzzle->AddedCell();
}

bool Puzzle111_Line::IsValidConnection() const {
    if (LIST_CELL.size() < 2) return false;
    const Puzzle111_Cell* first = LIST_CELL.front().get();
    const Puzzle111_Cell* last = LIST_CELL.back().get();
    if (first == nullptr || last == nullptr || first == last) return false;
    if (!first->isMainCell() || !last->isMainCell() || first->iValue != last->iValue) return false;
    // End cells passed on the way count too: values 1, 0, 0, 1 hold two ends and pass, while 1, 0,
    // 2, 0, 1 hold three and fail.
    const auto ends = std::count_if(LIST_CELL.begin(), LIST_CELL.end(),
                                    [](const engine::Handle<Puzzle111_Cell>& c) {
                                        return c.get() != nullptr && c->isMainCell();
                                    });
    return ends <= kMostEndCells;
}

void Puzzle111_Line::Check() {
    TheDataManager::DebugLog("checkkk");
    Puzzle111_Maincode* puzzle = thisPuzzle.get();
    if (IsValidConnection()) {
        if (puzzle != nullptr) puzzle->Connected();
        return;
    }
    Hide();
    if (puzzle != nullptr) puzzle->InConnected();
}

void Puzzle111_Line::Hide() {
    // The cells must be freed before the list is emptied, or they would stay used and lit with no
    // line left to free them.
    for (const auto& cell : LIST_CELL)
        if (Puzzle111_Cell* c = cell.get()) c->IS_USED(false);
    LIST_CELL.clear();
    // Update skips an empty line, so the old drawing has to be cleared here.
    if (engine::LineRenderer* line = thisLineRender.get()) line->setPositionCount(0);
}

void Puzzle111_Line::ShowSolution() {
    Hide();
    for (const auto& cell : LIST_SOLUTION)
        if (Puzzle111_Cell* c = cell.get()) {
            // Goes round Add, so the answer plays no sounds and its cells are not tested for being
            // used already.
            LIST_CELL.emplace_back(c);
            c->IS_USED(true);
        }
}

void Puzzle111_Line::Update() {
    engine::LineRenderer* line = thisLineRender.get();
    if (line == nullptr || LIST_CELL.empty()) return;
    std::vector<engine::Vec3> vertices;
    vertices.reserve(LIST_CELL.size());
    for (const auto& cell : LIST_CELL)
        if (const Puzzle111_Cell* c = cell.get()) {
            vTempPos = {c->vPOS(), kLineZ};
            vertices.push_back(vTempPos);
        }
    line->setPositions(std::move(vertices));
}

void Puzzle111_Line::Reflect(engine::TypeBuilder<Puzzle111_Line>& t) {
    t.field("thisPuzzle", &Puzzle111_Line::thisPuzzle)
        .field("thisLineRender", &Puzzle111_Line::thisLineRender)
        .field("LIST_CELL", &Puzzle111_Line::LIST_CELL)
        .field("LIST_SOLUTION", &Puzzle111_Line::LIST_SOLUTION)
        .field("vTempPos", &Puzzle111_Line::vTempPos)
        .note(HouseRule::inert("a line of the pair-connecting board"));
}

}  // namespace game
