/*
 * Runs a sliding picture on a grid of cells. OnCreate sizes the grid, the cells enter themselves
 * through AddCell, and the delayed ShuffleAtStart mixes their parts unless the puzzle is already
 * solved. From then on Update turns a released pointer into a Tap, which moves the part into an
 * empty neighbour and runs CheckFinish. The cells keep their places in ArrayJigsaw throughout;
 * only the sprites they show change hands.
 */
#include "game/boards/slides/Puzzle216_Maincode.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {

// The cells have entered themselves by then: they start in the same frame as the puzzle.
constexpr float kShuffleDelay = 0.02f;

int Width(engine::Vec2 _size) {
    return static_cast<int>(_size.x);
}
int Height(engine::Vec2 _size) {
    return static_cast<int>(_size.y);
}

}  // namespace

std::optional<Puzzle216_Maincode::Cell> Puzzle216_Maincode::EmptyNeighbourOf(
    Cell _tapped, engine::Vec2 _size, const EmptyAt& _isEmpty) {
    // A neighbour beyond the edge becomes the tapped cell itself: with five columns, x = 4 asks
    // for 5 and gets 4. Update lets only filled cells through, so a tap passes over that entry.
    // The max keeps the bounds in order for a zero size, as std::clamp needs.
    const auto clampX = [&](int x) { return std::clamp(x, 0, std::max(0, Width(_size) - 1)); };
    const auto clampY = [&](int y) { return std::clamp(y, 0, std::max(0, Height(_size) - 1)); };
    const Cell around[] = {{clampX(_tapped.x + 1), _tapped.y},
                           {clampX(_tapped.x - 1), _tapped.y},
                           {_tapped.x, clampY(_tapped.y + 1)},
                           {_tapped.x, clampY(_tapped.y - 1)}};
    for (const Cell& next : around)
        if (_isEmpty(next).value_or(false)) return next;
    return std::nullopt;
}

void Puzzle216_Maincode::OnCreate() {
    vSize = {5, 6};
    ArrayJigsaw.assign(Width(vSize), std::vector<engine::Handle<Puzzle216_Card>>(Height(vSize)));
}

void Puzzle216_Maincode::AddCell(Puzzle216_Card& _cell) {
    // vSize is checked but ArrayJigsaw is indexed, so the two must agree. A second cell at the
    // same coordinates replaces the first.
    if (_cell.iX < 0 || _cell.iX >= Width(vSize) || _cell.iY < 0 || _cell.iY >= Height(vSize))
        return;
    ArrayJigsaw[_cell.iX][_cell.iY] = &_cell;
}

Puzzle216_Card* Puzzle216_Maincode::CellAt(Cell _at) const {
    if (_at.x < 0 || _at.x >= static_cast<int>(ArrayJigsaw.size())) return nullptr;
    const auto& column = ArrayJigsaw[_at.x];
    if (_at.y < 0 || _at.y >= static_cast<int>(column.size())) return nullptr;
    return column[_at.y].get();
}

void Puzzle216_Maincode::SetUp() {
    Invoke(&Puzzle216_Maincode::ShuffleAtStart, kShuffleDelay);
}

void Puzzle216_Maincode::ShuffleAtStart() {
    // A solved picture stays whole after a restart.
    if (!UNLOCKED()) Shuffle();
}

// Swaps only exchange sprites, so no part is lost or doubled. A part can travel on: if (0, 0)
// swaps right, its part sits at (1, 0) when that cell's turn comes and may go on to (2, 0).
void Puzzle216_Maincode::Shuffle() {
    engine::Random& random = world().random();
    for (int x = 0; x < Width(vSize); ++x) {
        for (int y = 0; y < Height(vSize); ++y) {
            Puzzle216_Card* cell = CellAt({x, y});
            if (cell == nullptr) continue;
            Puzzle216_Card* other = nullptr;
            switch (random.range(0, 4)) {
                case 0:
                    if (x + 1 <= Width(vSize) - 2) other = CellAt({x + 1, y});
                    break;
                case 1:
                    if (x - 1 >= 0) other = CellAt({x - 1, y});
                    break;
                case 2:
                    if (y + 1 <= Height(vSize) - 2) other = CellAt({x, y + 1});
                    break;
                default:
                    if (y - 1 >= 0) other = CellAt({x, y - 1});
                    break;
            }
            if (other == nullptr || cell->isFix || other->isFix) continue;
            const engine::Handle<engine::Sprite> part = cell->sprSPRITE();
            cell->sprSPRITE(other->sprSPRITE());
            other->sprSPRITE(part);
        }
    }
    isInitDone = true;
}

void Puzzle216_Maincode::Update() {
    if (!isInitDone || !IS_TAKING_INPUT() || !world().input().pointerUp()) return;
    engine::GameObject* hit = GetObjUnderPointer();
    auto* cell = hit != nullptr ? hit->getComponent<Puzzle216_Card>() : nullptr;
    // An empty cell has nothing to slide.
    if (cell != nullptr && !cell->isEmpty()) Tap(*cell);
}

void Puzzle216_Maincode::Tap(Puzzle216_Card& _cell) {
    const auto isEmpty = [this](Cell at) -> std::optional<bool> {
        const Puzzle216_Card* c = CellAt(at);
        if (c == nullptr) return std::nullopt;
        return c->isEmpty();
    };
    const std::optional<Cell> target = EmptyNeighbourOf({_cell.iX, _cell.iY}, vSize, isEmpty);
    if (!target) return;
    // The target cannot be null: isEmpty answers true only for a cell that exists. The part is
    // handed over before the tapped cell is cleared, or it would be lost.
    CellAt(*target)->sprSPRITE(_cell.sprSPRITE());
    _cell.sprSPRITE(engine::Handle<engine::Sprite>());
    scenery::PlayClip(auTouching);
    CheckFinish();
}

// On the 5 x 6 grid this looks at x 1 to 4 and y 1 to 5, twenty positions. A cell that starts
// empty is correct only when empty again, and a position without a cell holds nothing up.
void Puzzle216_Maincode::CheckFinish() {
    // Row and column 0 are outside the picture.
    for (int x = Width(vSize) - 1; x >= 1; --x)
        for (int y = Height(vSize) - 1; y >= 1; --y)
            if (const Puzzle216_Card* c = CellAt({x, y}); c != nullptr && !c->isCorrectSprite())
                return;
    UNLOCKED(true);
}

void Puzzle216_Maincode::SetFinish() {
    for (const auto& column : ArrayJigsaw)
        for (const auto& handle : column)
            if (Puzzle216_Card* c = handle.get()) c->sprSPRITE(c->sprOriginal);
}

void Puzzle216_Maincode::ResetPuzzle() {
    if (IS_TAKING_INPUT() && isInitDone) Shuffle();
}

void Puzzle216_Maincode::Reflect(engine::TypeBuilder<Puzzle216_Maincode>& t) {
    t.field("auTouching", &Puzzle216_Maincode::auTouching)
        .field("isInitDone", &Puzzle216_Maincode::isInitDone)
        .field("vSize", &Puzzle216_Maincode::vSize)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
