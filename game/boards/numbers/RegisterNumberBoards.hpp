#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterNumberBoards(engine::TypeRegistry& r);

}  // namespace game
