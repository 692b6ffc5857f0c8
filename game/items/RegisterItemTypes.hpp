#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The items' components and records: collectibles, the inventory registries and bar
// buttons, required-item sets and objects that follow an item.
void RegisterItemTypes(engine::TypeRegistry& r);

}  // namespace game
