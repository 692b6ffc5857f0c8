#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The promotion feed's manager, its list panel and rows.
void RegisterPromotionTypes(engine::TypeRegistry& r);

}  // namespace game
