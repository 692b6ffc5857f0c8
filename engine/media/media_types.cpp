/*
 * Registers the render, UI, audio source and animation types in one registry through a single
 * call, delegating to each module's function.
 */
#include "engine/media/media_types.hpp"

#include "engine/anim/anim_types.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/render/render_types.hpp"
#include "engine/ui/ui_types.hpp"

namespace engine {

void RegisterMediaTypes(TypeRegistry& registry) {
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    RegisterAudioSourceTypes(registry);
    RegisterAnimationTypes(registry);
}

}  // namespace engine
