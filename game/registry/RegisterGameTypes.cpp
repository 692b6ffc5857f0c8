#include "game/registry/RegisterGameTypes.hpp"

#include "engine/render/media_types.hpp"
#include "engine/scene/engine_types.hpp"
#include "game/assets/RegisterAssets.hpp"
#include "game/data/RegisterDataTypes.hpp"
#include "game/economy/RegisterEconomyTypes.hpp"
#include "game/exploration/RegisterExplorationTypes.hpp"
#include "game/hints/RegisterHintTypes.hpp"
#include "game/puzzles/RegisterPuzzleTypes.hpp"
#include "game/scenery/RegisterSceneryTypes.hpp"
#include "game/shell/RegisterShellTypes.hpp"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& r) {
    engine::RegisterEngineTypes(r);
    engine::RegisterMediaTypes(r);
    RegisterDataAssets(r);
    RegisterDataTypes(r);
    RegisterShellTypes(r);
    RegisterExplorationTypes(r);
    RegisterEconomyTypes(r);
    RegisterHintTypes(r);
    RegisterPuzzleTypes(r);
    RegisterSceneryTypes(r);
}

}  // namespace game
