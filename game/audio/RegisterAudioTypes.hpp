#pragma once

#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The audio manager, its two players and UnitAudioSource, with the sound enumeration.
void RegisterAudioTypes(engine::TypeRegistry& registry);

}  // namespace game
