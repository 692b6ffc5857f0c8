#pragma once

// Every type the shell's content names, registered the way the game registers them.

#include "engine/render/media_types.hpp"
#include "engine/scene/engine_types.hpp"
#include "game/assets/RegisterAssets.hpp"
#include "game/assets/ValueCodecs.hpp"
#include "game/data/RegisterDataTypes.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "game/shell/RegisterShellTypes.hpp"

namespace shell_test {

inline void RegisterGameTypes(engine::TypeRegistry& r) { game::RegisterGameTypes(r); }

}  // namespace shell_test
