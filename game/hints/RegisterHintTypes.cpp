#include "game/hints/RegisterHintTypes.hpp"

#include "engine/scene/reflect.hpp"
#include "game/hints/Hint.hpp"
#include "game/hints/SkipPuzzle.hpp"
#include "game/hints/TheHintManager.hpp"
#include "game/hints/TheHintsInRoom.hpp"

namespace game {

void RegisterHintTypes(engine::TypeRegistry& r) {
    r.component<TheHintsInRoom>("TheHintsInRoom");
    r.component<TheHintManager>("TheHintManager");
    r.component<Hint, Popup>("Hint", [](engine::TypeBuilder<Hint>& t) {
        t.field("buNextHint", &Hint::buNextHint)
            .field("buPreHint", &Hint::buPreHint)
            .field("buWatchHint", &Hint::buWatchHint)
            .field("objBuWatchHintBlack", &Hint::objBuWatchHintBlack)
            .field("imaShowingHint", &Hint::imaShowingHint)
            .field("sprEmptyHint", &Hint::sprEmptyHint)
            .field("objNoMoreHints", &Hint::objNoMoreHints)
            .field("txtPrice", &Hint::txtPrice)
            .field("thisReadyHintData", &Hint::thisReadyHintData)
            .field("txtAbout", &Hint::txtAbout)
            .field("txtStep", &Hint::txtStep);
    });
    r.component<SkipPuzzle, Popup>("SkipPuzzle", [](engine::TypeBuilder<SkipPuzzle>& t) {
        t.field("buSkip", &SkipPuzzle::buSkip)
            .field("txtPrice", &SkipPuzzle::txtPrice)
            .field("iPriceToSkip", &SkipPuzzle::iPriceToSkip)
            .field("thisPasswordToSkip", &SkipPuzzle::thisPasswordToSkip);
    });
}

}  // namespace game
