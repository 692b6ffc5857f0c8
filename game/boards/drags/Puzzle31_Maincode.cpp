#include "game/boards/drags/Puzzle31_Maincode.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/boards/drags/DragPointer.hpp"
#include "game/core/HouseRule.hpp"
#include "game/puzzles/EveryPiece.hpp"
#include "game/puzzles/Tap.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

void Puzzle31_Maincode::Update() {
    // A turn begun by the winning tap still eases to its end.
    thisRotaObj.Advance();
    if (!IS_TAKING_INPUT()) return;
    const engine::Input& input = world().input();
    if (input.pointerDown()) Press();
    if (Puzzle31_Piece* piece = thisCurrentPiece.get();
        piece != nullptr && (input.pointerDown() || input.pointerHeld())) {
        vInputPos = drags::PointerInWorld(*this, thisRoomCamera.get());
        piece->vPOS(vInputPos - vOffset);
    }
    if (input.pointerUp()) Release();
}

void Puzzle31_Maincode::Press() {
    vInputDown = drags::PointerInWorld(*this, thisRoomCamera.get());
    engine::GameObject* picked = GetObjUnderPointer();
    Puzzle31_Piece* piece = picked != nullptr ? picked->getComponent<Puzzle31_Piece>() : nullptr;
    if (piece == nullptr) {
        if (Puzzle31_Piece* chosen = thisChosenPiece.get()) {
            chosen->vPOS(vInputDown);
            scenery::PlayClip(auTouch);
            thisChosenPiece = engine::Handle<Puzzle31_Piece>();
            CheckFinish();
        }
        return;
    }
    thisCurrentPiece = piece;
    vOffset = vInputDown - piece->vPOS();
}

void Puzzle31_Maincode::Release() {
    Puzzle31_Piece* piece = thisCurrentPiece.get();
    if (piece == nullptr) return;
    vInputUp = drags::PointerInWorld(*this, thisRoomCamera.get());
    // A tap turns the piece instead.
    if (IsTap(vInputDown, vInputUp)) {
        thisRotaObj.Rotate(&piece->transform(), true);
        scenery::PlayClip(auTouch);
        thisChosenPiece = piece;
    } else {
        thisChosenPiece = engine::Handle<Puzzle31_Piece>();
    }
    thisCurrentPiece = engine::Handle<Puzzle31_Piece>();
    CheckFinish();
}

void Puzzle31_Maincode::CheckFinish() {
    if (EveryPiece(LIST_PIECES, [](const Puzzle31_Piece& p) { return p.isCorrectPos(); }))
        UNLOCKED(true);
}

void Puzzle31_Maincode::Reflect(engine::TypeBuilder<Puzzle31_Maincode>& t) {
    t.field("LIST_PIECES", &Puzzle31_Maincode::LIST_PIECES)
        .field("auTouch", &Puzzle31_Maincode::auTouch)
        .field("thisRotaObj", &Puzzle31_Maincode::thisRotaObj)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
