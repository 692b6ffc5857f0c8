#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The hint manager, the rooms' hint lists and the hint and skip popups.
void RegisterHintTypes(engine::TypeRegistry& registry);

}  // namespace game
