#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The game's data-asset types (items, card items, hints, store records, offers) and their
// enumerations. The game, the validator and the tests all register through this.
void RegisterDataAssets(engine::TypeRegistry& registry);

}  // namespace game
