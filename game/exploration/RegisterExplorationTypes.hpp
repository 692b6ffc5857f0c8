#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The rooms, cameras, character, tappable items, gameplay controller and notebook, and the
// item components (collectibles, registries, inventory bar, item sets, trackers), with their
// records and enumerations. Needs the engine's, the media's and the data assets' types first.
void RegisterExplorationTypes(engine::TypeRegistry& registry);

}  // namespace game
