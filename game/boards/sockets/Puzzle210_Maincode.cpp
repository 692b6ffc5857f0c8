/*
 * Hands the gem windows to SocketBoard as plain sockets and matches the light to the solved state,
 * in SetUp from UNLOCKED and in OnComplete by turning it on.
 */
#include "game/boards/sockets/Puzzle210_Maincode.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

// The pointers lead into LIST_GEM, so they last only until that vector is resized.
std::vector<GemSocket*> Puzzle210_Maincode::Sockets() {
    std::vector<GemSocket*> row;
    for (GemManager& socket : LIST_GEM) row.push_back(&socket);
    return row;
}

void Puzzle210_Maincode::SetUp() {
    if (engine::GameObject* light = objLight.get()) light->setActive(UNLOCKED());
}

void Puzzle210_Maincode::OnComplete() {
    if (engine::GameObject* light = objLight.get()) light->setActive(true);
}

void Puzzle210_Maincode::Reflect(engine::TypeBuilder<Puzzle210_Maincode>& t) {
    t.field("LIST_GEM", &Puzzle210_Maincode::LIST_GEM)
        .field("objLight", &Puzzle210_Maincode::objLight)
        .note(HouseRule::puzzle("isAllowSkip").take("LIST_GEM[].thisCorrectGem"));
}

}  // namespace game
