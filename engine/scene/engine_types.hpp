#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace engine {

// The engine's own component types (transform, camera, 2D colliders and bodies) and the
// names of the built-in asset kinds. Each library registers its types with one such
// function; the game, the validator and the tests call the same ones.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
