#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The data manager and its records, by the names scene files use.
void RegisterDataTypes(engine::TypeRegistry& r);

}  // namespace game
