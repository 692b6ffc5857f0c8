#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The house's puzzle boards, one class each, grouped by the kind of play they share.
void RegisterBoardTypes(engine::TypeRegistry& r);

}  // namespace game
