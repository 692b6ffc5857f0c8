#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace solvable {

// House rules (game/core/HouseRule.hpp) for game classes whose Reflect does not carry one
// yet, attached by name after the game's types are registered; a class that declares its own
// keeps it.
void attachPendingRules(engine::TypeRegistry& r);

}  // namespace solvable
