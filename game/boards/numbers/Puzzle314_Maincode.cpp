/*
 * Runs a number grid whose columns and rows must each add up to 45 and whose listed groups must
 * each report themselves correct. OnCreate sizes the grid, AddNumber puts cells into it, and
 * Update handles presses: one on a number button makes it the current choice, one on a cell passes
 * it that choice and checks the grid. AllSumsHold serves both CheckFinish, which unlocks, and
 * SetFinish, which writes the answer when the sums do not hold yet.
 */
#include "game/boards/numbers/Puzzle314_Maincode.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {

constexpr int kLineSum = 45;

int Truncated(float _value) {
    // 8.9 gives 8, while zero, negative values and NaN give 0, so the grid's size is never
    // negative.
    return _value > 0 ? static_cast<int>(_value) : 0;
}

}  // namespace

void Puzzle314_Maincode::OnCreate() {
    columns = Truncated(vArraySize.x);
    rows = Truncated(vArraySize.y);
    // Every place starts empty, so cells have to be added after this; any added earlier would be
    // dropped.
    cells.assign(static_cast<std::size_t>(columns) * rows, {});
}

void Puzzle314_Maincode::SetUp() {
    // A grid solved in an earlier run shows its answer once its cells have started.
    if (UNLOCKED()) Invoke(&Password::SetFinish, 0.0f);
}

void Puzzle314_Maincode::SetFinish() {
    // A grid the player filled stays as written; a skipped or restored one shows the answer.
    if (AllSumsHold()) return;
    for (const auto& cell : cells)
        if (Puzzle314_Number* n = cell.get()) n->iNUMBER(n->iSolution);
}

void Puzzle314_Maincode::AddNumber(Puzzle314_Number* _number) {
    if (_number == nullptr) return;
    // Both coordinates are tested, not just the index: with 9 rows, (2, 9) would land on 27, the
    // place of (3, 0).
    if (_number->iX < 0 || _number->iX >= columns || _number->iY < 0 || _number->iY >= rows) {
        TheDataManager::DebugLog(strPuzzleId + ": a cell outside the grid at " +
                                 std::to_string(_number->iX) + "," + std::to_string(_number->iY));
        return;
    }
    // Cells lie column by column: with 9 rows, (2, 3) is at 2 * 9 + 3 = 21. A second cell for the
    // same place replaces the first.
    cells[static_cast<std::size_t>(_number->iX) * rows + _number->iY] = _number;
}

Puzzle314_Number* Puzzle314_Maincode::ARRAY_NUMBER(int _x, int _y) const {
    if (_x < 0 || _x >= columns || _y < 0 || _y >= rows) return nullptr;
    return cells[static_cast<std::size_t>(_x) * rows + _y].get();
}

engine::Handle<engine::Sprite> Puzzle314_Maincode::GetNumberSprite(int _num) const {
    if (LIST_NUMBER_SPRITE.empty()) return {};
    // With ten sprites 12 gives sprite 9, with five 7 gives sprite 4, and negative numbers give 0.
    // The empty list is turned away first because clamp needs an upper bound no lower than its
    // lower one.
    const int last = std::min<int>(9, static_cast<int>(LIST_NUMBER_SPRITE.size()) - 1);
    return LIST_NUMBER_SPRITE[static_cast<std::size_t>(std::clamp(_num, 0, last))].sprNumber;
}

void Puzzle314_Maincode::ChooseNumberUI(Puzzle314_NumberUI* _value) {
    thisCurrentNumberUI = _value;
    // Choosing one button turns the others off; null turns them all off, since no button equals
    // it.
    for (const auto& button : LIST_NUMBER_UI)
        if (Puzzle314_NumberUI* b = button.get()) b->isChoose(b == _value);
}

bool Puzzle314_Maincode::CheckCorrectList(
    const std::vector<engine::Handle<Puzzle314_Number>>& _list) {
    int sum = 0;
    for (const auto& cell : _list)
        if (const Puzzle314_Number* n = cell.get()) sum += n->iNUMBER();
    // The sum alone decides, so 1 to 9 pass in any order. Cells that are gone add nothing, and an
    // empty list fails with 0.
    return sum == kLineSum;
}

void Puzzle314_Maincode::Update() {
    if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
    engine::GameObject* under = GetObjUnderPointer();
    if (under == nullptr) return;
    if (auto* button = under->getComponent<Puzzle314_NumberUI>()) {
        ChooseNumberUI(button);
        scenery::PlayClip(auTouchNumberUI);
    }
    auto* cell = under->getComponent<Puzzle314_Number>();
    const Puzzle314_NumberUI* chosen = thisCurrentNumberUI.get();
    // A press on a cell does nothing until a number has been chosen.
    if (cell == nullptr || chosen == nullptr) return;
    cell->iNUMBER(chosen->iNumber);
    if (engine::Transform* marker = tranChoosed.get())
        marker->setPosition(cell->transform().position());
    scenery::PlayClip(auTouchNumber);
    CheckFinish();
}

bool Puzzle314_Maincode::AllSumsHold() const {
    // An empty place counts as 0, so its column and row have to reach the sum without it.
    const auto sum = [](const Puzzle314_Number* n) { return n != nullptr ? n->iNUMBER() : 0; };
    for (int x = 0; x < columns; ++x) {
        int total = 0;
        for (int y = 0; y < rows; ++y) total += sum(ARRAY_NUMBER(x, y));
        if (total != kLineSum) return false;
    }
    for (int y = 0; y < rows; ++y) {
        int total = 0;
        for (int x = 0; x < columns; ++x) total += sum(ARRAY_NUMBER(x, y));
        if (total != kLineSum) return false;
    }
    // A group that is gone fails the check instead of being passed over.
    return std::all_of(LIST_NUMBER_GROUP.begin(), LIST_NUMBER_GROUP.end(),
                       [](const engine::Handle<Puzzle314_NumberGroup>& g) {
                           return g.get() != nullptr && g->isCorrect();
                       });
}

void Puzzle314_Maincode::CheckFinish() {
    // Runs after each press that writes a number, so the last fitting one unlocks the grid at
    // once.
    if (AllSumsHold()) UNLOCKED(true);
}

void Puzzle314_Maincode::ResetPuzzle() {
    Password::ResetPuzzle();
    for (const auto& group : LIST_NUMBER_GROUP)
        if (Puzzle314_NumberGroup* g = group.get()) g->Reset();
}

void Puzzle314_Maincode::Reflect(engine::TypeBuilder<Puzzle314_Maincode>& t) {
    t.field("LIST_NUMBER_SPRITE", &Puzzle314_Maincode::LIST_NUMBER_SPRITE)
        .field("LIST_NUMBER_UI", &Puzzle314_Maincode::LIST_NUMBER_UI)
        .field("thisCurrentNumberUI", &Puzzle314_Maincode::thisCurrentNumberUI)
        .field("LIST_NUMBER_GROUP", &Puzzle314_Maincode::LIST_NUMBER_GROUP)
        .field("tranChoosed", &Puzzle314_Maincode::tranChoosed)
        .field("vArraySize", &Puzzle314_Maincode::vArraySize)
        .field("auTouchNumberUI", &Puzzle314_Maincode::auTouchNumberUI)
        .field("auTouchNumber", &Puzzle314_Maincode::auTouchNumber)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
