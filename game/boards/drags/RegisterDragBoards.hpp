#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterDragBoards(engine::TypeRegistry& r);

}  // namespace game
