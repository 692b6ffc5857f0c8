/*
 * Registers three hint entries whose lambdas capture nothing and look up their manager on each
 * call, so none holds a pointer that could go stale. The offer comes live from the hint manager,
 * the two lists from the player record.
 */
#include "game/registry/StateKeys.hpp"

#include <nlohmann/json.hpp>

#include "engine/driver/state_keys.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/hints/TheHintManager.hpp"

namespace game {

void AddHintStateKeys(engine::StateKeys& _keys) {
    using nlohmann::json;
    _keys.add("hint_offer", [](engine::World&) -> json {
        const TheHintManager* manager = TheHintManager::GetInstance();
        const HintData* hint = manager != nullptr ? manager->GetNewHint() : nullptr;
        return hint != nullptr ? json(hint->strID) : json();
    });
    _keys.add("hints_shown", [](engine::World&) -> json {
        const TheDataManager* data = TheDataManager::GetInstance();
        // Null means there is no data manager; a record without bought hints gives an empty list.
        return data != nullptr ? json(data->PLAYER_DATA.thisTheShowedHint.LIST_SHOWED_HINT)
                               : json();
    });
    _keys.add("hints_skipped", [](engine::World&) -> json {
        const TheDataManager* data = TheDataManager::GetInstance();
        return data != nullptr ? json(data->PLAYER_DATA.thisTheShowedHint.LIST_SKIP_HINT) : json();
    });
}

}  // namespace game
