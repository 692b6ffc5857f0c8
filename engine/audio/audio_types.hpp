#pragma once

namespace engine {

class TypeRegistry;

// Registers the audio source.
void RegisterAudioSourceTypes(TypeRegistry& registry);

}  // namespace engine
