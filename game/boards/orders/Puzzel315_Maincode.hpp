#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/boards/orders/Puzzle315_Drum.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// Drums beaten in a fixed order with the stick chosen in the bar. A wrong beat starts the
// order over; the last beat of it solves the puzzle and spends the stick.
class Puzzel315_Maincode : public engine::ComponentT<Puzzel315_Maincode, Password> {
  public:
    engine::Handle<CollectionItemData> thisStickData;
    std::vector<engine::Handle<Puzzle315_Drum>> LIST_CORRECT_DRUM;
    // The place in the order of the last right beat; -1 before the first.
    int iIndexDrum = -1;

    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzel315_Maincode>& t);
};

}  // namespace game
