#pragma once

#include <nlohmann/json.hpp>

#include "engine/driver/state_keys.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

// Adds `gold` and `mode` to the headless driver's state line; both null while there is no
// data manager. Inline so that only the program that installs them links the driver.
inline void AddDataStateKeys(engine::StateKeys& _keys) {
    _keys.add("gold", [](engine::World&) -> nlohmann::json {
        const TheDataManager* manager = TheDataManager::GetInstance();
        if (manager == nullptr) return nullptr;
        return static_cast<int>(manager->iPLAYER_GEM());
    });
    _keys.add("mode", [](engine::World&) -> nlohmann::json {
        const TheDataManager* manager = TheDataManager::GetInstance();
        if (manager == nullptr) return nullptr;
        return manager->eMODE() == TheDataManager::MODE::debug ? "debug" : "release";
    });
}

}  // namespace game
