#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterTowerBoards(engine::TypeRegistry& r);

}  // namespace game
