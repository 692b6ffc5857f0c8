#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterLineBoards(engine::TypeRegistry& r);

}  // namespace game
