#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterSlideBoards(engine::TypeRegistry& r);

}  // namespace game
