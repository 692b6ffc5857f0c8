/*
 * Fills one type registry by passing it to each subsystem's register function in turn: engine and
 * media types first, then the data assets and data types, then the parts of the game. The registry
 * is all that the calls share. A new subsystem's types become known to users of this function once
 * its call is added here.
 */
#include "game/registry/RegisterGameTypes.hpp"

#include "engine/media/media_types.hpp"
#include "engine/scene/engine_types.hpp"
#include "game/assets/RegisterAssets.hpp"
#include "game/boards/RegisterBoardTypes.hpp"
#include "game/data/RegisterDataTypes.hpp"
#include "game/economy/RegisterEconomyTypes.hpp"
#include "game/exploration/RegisterExplorationTypes.hpp"
#include "game/hints/RegisterHintTypes.hpp"
#include "game/items/RegisterItemTypes.hpp"
#include "game/promotion/RegisterPromotionTypes.hpp"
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
    RegisterItemTypes(r);
    RegisterExplorationTypes(r);
    RegisterEconomyTypes(r);
    RegisterHintTypes(r);
    RegisterPuzzleTypes(r);
    RegisterSceneryTypes(r);
    RegisterBoardTypes(r);
    RegisterPromotionTypes(r);
}

}  // namespace game
