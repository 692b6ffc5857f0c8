#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/HintData.hpp"

namespace game {

// The hints of a room, in the order a player meets them; on the room's own object.
class TheHintsInRoom : public engine::ComponentT<TheHintsInRoom> {
  public:
    std::vector<engine::Handle<HintData>> ListHintsData;

    const std::vector<engine::Handle<HintData>>& LIST_HINTS() const { return ListHintsData; }

    static void Reflect(engine::TypeBuilder<TheHintsInRoom>& t);
};

}  // namespace game
