#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The data manager and its records, by the names scene files use.
void RegisterDataTypes(engine::TypeRegistry& r);

}  // namespace game
