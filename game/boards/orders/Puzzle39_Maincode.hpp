#pragma once

#include "engine/scene/reflect_fwd.hpp"
#include "game/items/ThePartOfItemManager.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// A socket for items: each needed item chosen in the bar and tapped on the board goes into
// its place; the last one solves it at once.
class Puzzle39_Maincode : public engine::ComponentT<Puzzle39_Maincode, Password> {
  public:
    ThePartOfItemManager thisPartManager;

    void SetUp() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle39_Maincode>& t);
};

}  // namespace game
