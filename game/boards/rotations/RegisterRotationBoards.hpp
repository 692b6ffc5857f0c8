#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterRotationBoards(engine::TypeRegistry& r);

}  // namespace game
