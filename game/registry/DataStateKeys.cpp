/*
 * Adds the gold and mode keys, whose readers look up the data manager when called and give JSON
 * null while there is none.
 */
#include "game/registry/StateKeys.hpp"

#include <nlohmann/json.hpp>

#include "engine/driver/state_keys.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

void AddDataStateKeys(engine::StateKeys& _keys) {
    _keys.add("gold", [](engine::World&) -> nlohmann::json {
        const TheDataManager* manager = TheDataManager::GetInstance();
        if (manager == nullptr) return nullptr;
        // The gold key reports the value of iPLAYER_GEM as an int.
        return static_cast<int>(manager->iPLAYER_GEM());
    });
    _keys.add("mode", [](engine::World&) -> nlohmann::json {
        const TheDataManager* manager = TheDataManager::GetInstance();
        if (manager == nullptr) return nullptr;
        // Every mode other than debug is reported as release.
        return manager->eMODE() == TheDataManager::MODE::debug ? "debug" : "release";
    });
}

}  // namespace game
