#pragma once

namespace engine {

class TypeRegistry;

// Registers the sprite and line renderers.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
