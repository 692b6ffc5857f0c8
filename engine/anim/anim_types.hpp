#pragma once

namespace engine {

class TypeRegistry;

// Registers animators and film players with their records, enumerations and the Timeline
// and AnimatorController asset types.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
