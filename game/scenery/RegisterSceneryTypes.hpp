#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Closets, cabinets, doors and gates, films and story pictures.
void RegisterSceneryTypes(engine::TypeRegistry& r);

}  // namespace game
