#include "game/boards/orders/Puzzle34_Maincode.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/puzzles/EveryPiece.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

void Puzzle34_Maincode::Update() {
    if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
    engine::GameObject* picked = GetObjUnderPointer();
    if (Puzzle34_Symbol* symbol =
            picked != nullptr ? picked->getComponent<Puzzle34_Symbol>() : nullptr) {
        symbol->IS_CHOOSED(!symbol->IS_CHOOSED());
        // The clip named for the state left behind.
        scenery::PlayClip(symbol->IS_CHOOSED() ? auLightOff : auLightOn);
    }
    // Runs after a press that hits no symbol too, so a board whose symbols already stand right is
    // solved by the next press anywhere.
    CheckFinish();
}

void Puzzle34_Maincode::CheckFinish() {
    if (EveryPiece(LIST_SYMBOL, [](const Puzzle34_Symbol& s) { return s.isCorrect(); }))
        UNLOCKED(true);
}

void Puzzle34_Maincode::Reflect(engine::TypeBuilder<Puzzle34_Maincode>& t) {
    t.field("LIST_SYMBOL", &Puzzle34_Maincode::LIST_SYMBOL)
        .field("auLightOn", &Puzzle34_Maincode::auLightOn)
        .field("auLightOff", &Puzzle34_Maincode::auLightOff)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
