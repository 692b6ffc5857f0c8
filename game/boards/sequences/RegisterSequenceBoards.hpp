#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

void RegisterSequenceBoards(engine::TypeRegistry& r);

}  // namespace game
