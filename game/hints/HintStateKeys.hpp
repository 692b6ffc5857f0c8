#pragma once

#include <nlohmann/json.hpp>

#include "engine/driver/state_keys.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/hints/TheHintManager.hpp"

namespace game {

// The driver's state keys of the hints. Inline, like the others, so that only the program
// that installs them links the driver.
//   hint_offer      id of the hint the hint popup would offer now; null when none (or no
//                   hint manager)
//   hints_shown     the player record's bought hints, in the order bought
//   hints_skipped   the player record's retired hints
inline void AddHintStateKeys(engine::StateKeys& _keys) {
    using nlohmann::json;
    _keys.add("hint_offer", [](engine::World&) -> json {
        const TheHintManager* manager = TheHintManager::GetInstance();
        const HintData* hint = manager != nullptr ? manager->GetNewHint() : nullptr;
        return hint != nullptr ? json(hint->strID) : json();
    });
    _keys.add("hints_shown", [](engine::World&) -> json {
        const TheDataManager* data = TheDataManager::GetInstance();
        return data != nullptr ? json(data->PLAYER_DATA.thisTheShowedHint.LIST_SHOWED_HINT)
                               : json();
    });
    _keys.add("hints_skipped", [](engine::World&) -> json {
        const TheDataManager* data = TheDataManager::GetInstance();
        return data != nullptr ? json(data->PLAYER_DATA.thisTheShowedHint.LIST_SKIP_HINT) : json();
    });
}

}  // namespace game
