#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// Every type the game's content names: engine and media types, the data assets, the data
// manager and every game subsystem. The program, the validator and the authoring tool all
// register through here, so they read content the same way.
void RegisterGameTypes(engine::TypeRegistry& r);

}  // namespace game
