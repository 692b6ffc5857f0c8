#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterSwapBoards(engine::TypeRegistry& r);

}  // namespace game
