#pragma once

// Every type the content names, registered the way the game registers them, with the house.

#include "engine/scene/reflect.hpp"
#include "game/exploration/RegisterExplorationTypes.hpp"
#include "game/items/CollectionItemDataReflect.hpp"
#include "game/registry/RegisterGameTypes.hpp"

namespace exploretest {

inline void RegisterGameTypes(engine::TypeRegistry& r) {
    game::RegisterGameTypes(r);
}

}  // namespace exploretest
