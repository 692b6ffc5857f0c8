#pragma once

#include "engine/scene/reflect.hpp"

namespace game {

// The puzzle base and the motion pieces the puzzles share.
void RegisterPuzzleTypes(engine::TypeRegistry& registry);

}  // namespace game
