#pragma once

namespace engine {

class TypeRegistry;

// Registers the UI: canvas, rect transform, image, text, button, event system, with their
// enumerations.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
