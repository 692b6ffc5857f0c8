#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// Closets, cabinets, doors and gates, films and story pictures.
void RegisterSceneryTypes(engine::TypeRegistry& r);

}  // namespace game
