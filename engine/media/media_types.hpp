#pragma once

namespace engine {

class TypeRegistry;

// Registers what each media folder holds: the sprite and line renderers, the UI (canvas, rect
// transform, image, text, button, event system), audio sources, animators and film players, with
// their records, enumerations and the Timeline and AnimatorController asset types.
void RegisterMediaTypes(TypeRegistry& registry);

}  // namespace engine
