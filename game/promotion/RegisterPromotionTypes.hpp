#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The promotion feed's manager, its list panel and rows.
void RegisterPromotionTypes(engine::TypeRegistry& r);

}  // namespace game
