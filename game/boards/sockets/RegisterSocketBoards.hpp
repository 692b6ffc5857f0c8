#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterSocketBoards(engine::TypeRegistry& r);

}  // namespace game
