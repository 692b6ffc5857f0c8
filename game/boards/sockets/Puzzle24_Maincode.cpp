/*
 * Hands the lantern's slots to the shared socket board, which does the loading, tapping and
 * checking.
 */
#include "game/boards/sockets/Puzzle24_Maincode.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

std::vector<GemSocket*> Puzzle24_Maincode::Sockets() {
    std::vector<GemSocket*> row;
    // These pointers aim into LIST_GEM itself, so resizing that vector would leave an older row
    // dangling.
    for (Gem& slot : LIST_GEM) row.push_back(&slot);
    return row;
}

void Puzzle24_Maincode::Reflect(engine::TypeBuilder<Puzzle24_Maincode>& t) {
    t.field("LIST_GEM", &Puzzle24_Maincode::LIST_GEM)
        .note(HouseRule::puzzle("isAllowSkip").take("LIST_GEM[].thisCorrectGem"));
}

}  // namespace game
