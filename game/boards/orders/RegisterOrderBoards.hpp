#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterOrderBoards(engine::TypeRegistry& r);

}  // namespace game
