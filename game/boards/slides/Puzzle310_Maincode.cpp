#include "game/boards/slides/Puzzle310_Maincode.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/slides/Puzzle310_Piece.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {

// Only points closer than this count as a piece's place.
constexpr float kFarthestPoint = 10.0f;
constexpr float kCheckDelay = 0.5f;

}  // namespace

void Puzzle310_Maincode::OnCreate() {
    ARRAY_POINT.assign(static_cast<std::size_t>(iWIEGHT > 0 && iHEIGHT > 0 ? iWIEGHT * iHEIGHT : 0),
                       {});
}

void Puzzle310_Maincode::AddPoint(Point* _point) {
    if (_point == nullptr || _point->ix < 0 || _point->ix >= iWIEGHT || _point->iy < 0 ||
        _point->iy >= iHEIGHT)
        return;
    // Columns lie one after another: with iHEIGHT 6, point (2, 3) lands at 2 * 6 + 3 = 15.
    // GetPoint uses the same formula.
    ARRAY_POINT[static_cast<std::size_t>(_point->ix * iHEIGHT + _point->iy)] = _point;
}

Point* Puzzle310_Maincode::GetPoint(int _x, int _y) const {
    if (_x < 0 || _x >= iWIEGHT || _y < 0 || _y >= iHEIGHT) return nullptr;
    const std::size_t at = static_cast<std::size_t>(_x * iHEIGHT + _y);
    // The size check also covers a call before OnCreate, when the array is still empty.
    return at < ARRAY_POINT.size() ? ARRAY_POINT[at].get() : nullptr;
}

// Points already taken by a piece still count here; only stones are left out. The comparison is
// strict, so a point exactly 10 units away does not count.
Point* Puzzle310_Maincode::GetCurrentPoint(engine::Vec2 _pos) const {
    Point* best = nullptr;
    float bestDistance = kFarthestPoint;
    for (int x = 0; x < iWIEGHT; ++x) {
        for (int y = 0; y < iHEIGHT; ++y) {
            Point* p = GetPoint(x, y);
            if (p == nullptr || p->IS_STONE()) continue;
            const float d = (p->vPOS() - _pos).length();
            if (d < bestDistance) {
                bestDistance = d;
                best = p;
            }
        }
    }
    return best;
}

void Puzzle310_Maincode::SetMoving() {
    scenery::PlayClip(auMovePiece);
}

void Puzzle310_Maincode::SetUp() {
    thisDetectingInput.Init(thisRoomCamera.get());
}

void Puzzle310_Maincode::Update() {
    const engine::Input& input = world().input();
    thisDetectingInput.Advance(world());
    if (input.pointerDown() && IS_TAKING_INPUT()) {
        // The check waits for the last release, also when a swipe takes its time.
        CancelInvoke(&Puzzle310_Maincode::CheckFinish);
        engine::GameObject* under = GetObjUnderPointer();
        Puzzle310_Piece* piece =
            under != nullptr ? under->getComponent<Puzzle310_Piece>() : nullptr;
        if (piece != nullptr) {
            thisCurrentPiece = piece;
            isSwiped = false;
            scenery::PlayClip(auTouchPiece);
        } else if (Puzzle310_Piece* chosen = thisChosenPiece.get()) {
            if (const engine::Camera* camera = thisRoomCamera.get())
                SlideToward(*chosen, camera->screenToWorld(input.pointerPosition()));
            thisChosenPiece = {};
        }
        return;
    }
    if (input.pointerUp()) {
        thisDetectingInput.Reset();
        thisChosenPiece = isSwiped ? engine::Handle<Puzzle310_Piece>() : thisCurrentPiece;
        thisCurrentPiece = {};
        // Once solved nothing is pending but the solved board and the way back: keep them.
        if (!IS_TAKING_INPUT()) return;
        CancelInvoke();
        Invoke(&Puzzle310_Maincode::CheckFinish, kCheckDelay);
        return;
    }
    Puzzle310_Piece* piece = thisCurrentPiece.get();
    if (!input.pointerHeld() || piece == nullptr || !IS_TAKING_INPUT()) return;
    using KIND = DetectingInput::KIND_OF_INPUT;
    switch (thisDetectingInput.eKIND_OF_INPUT()) {
        case KIND::Up:
            piece->MoveUp();
            isSwiped = true;
            break;
        case KIND::Down:
            piece->MoveDown();
            isSwiped = true;
            break;
        case KIND::Left:
            piece->MoveLeft();
            isSwiped = true;
            break;
        case KIND::Right:
            piece->MoveRight();
            isSwiped = true;
            break;
        default:
            break;
    }
}

void Puzzle310_Maincode::SlideToward(Puzzle310_Piece& _piece, engine::Vec2 _toward) {
    const Point* point = _piece.POINT();
    const engine::Vec2 from =
        point != nullptr ? point->transform().position().xy() : _piece.transform().position().xy();
    const engine::Vec2 d = _toward - from;
    // A tap on the piece's own spot says no way at all.
    constexpr float kAtLeast = 0.3f;
    if (std::fabs(d.x) < kAtLeast && std::fabs(d.y) < kAtLeast) return;
    if (std::fabs(d.x) >= std::fabs(d.y)) {
        if (d.x > 0.0f)
            _piece.MoveRight();
        else
            _piece.MoveLeft();
    } else if (d.y > 0.0f) {
        _piece.MoveUp();
    } else {
        _piece.MoveDown();
    }
}

// Compares points, not positions on screen, so a glide still under way does not matter. Empty
// handles in the list are skipped.
void Puzzle310_Maincode::CheckFinish() {
    for (const auto& piece : LIST_PIECE)
        if (piece && !piece->isCorrectPos()) return;
    UNLOCKED(true);
}

void Puzzle310_Maincode::ResetPuzzle() {
    Password::ResetPuzzle();
    for (const auto& piece : LIST_PIECE)
        if (Puzzle310_Piece* p = piece.get()) p->Reset();
}

void Puzzle310_Maincode::Reflect(engine::TypeBuilder<Puzzle310_Maincode>& t) {
    t.field("LIST_PIECE", &Puzzle310_Maincode::LIST_PIECE)
        .field("iWIEGHT", &Puzzle310_Maincode::iWIEGHT)
        .field("iHEIGHT", &Puzzle310_Maincode::iHEIGHT)
        .field("auTouchPiece", &Puzzle310_Maincode::auTouchPiece)
        .field("auMovePiece", &Puzzle310_Maincode::auMovePiece)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
