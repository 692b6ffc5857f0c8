#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The puzzle base and the motion pieces the puzzles share.
void RegisterPuzzleTypes(engine::TypeRegistry& registry);

}  // namespace game
