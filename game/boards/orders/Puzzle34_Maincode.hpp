#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/orders/Puzzle34_Symbol.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// Symbols switched on and off by taps; solved when each is in its own state.
class Puzzle34_Maincode : public engine::ComponentT<Puzzle34_Maincode, Password> {
  public:
    std::vector<engine::Handle<Puzzle34_Symbol>> LIST_SYMBOL;
    engine::Handle<engine::AudioClip> auLightOn;
    engine::Handle<engine::AudioClip> auLightOff;

    void Update() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle34_Maincode>& t);
};

}  // namespace game
