#pragma once

// Every type the shell's content names, registered the way the game registers them.

#include "engine/render/media_types.hpp"
#include "engine/scene/engine_types.hpp"
#include "game/assets/RegisterAssets.hpp"
#include "game/assets/ValueCodecs.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/RegisterShellTypes.hpp"

namespace shell_test {

// The data manager's own registration is not in its library yet; until it is, the fields
// the menu scene sets are declared here, by the names the data manager gives them.
inline void RegisterDataManagerIfMissing(engine::TypeRegistry& r) {
    if (r.find<game::TheDataManager>() != nullptr) return;
    using game::TheDataManager;
    using Records = game::InfoGameDataManager;
    r.enumeration<TheDataManager::MODE>(
        "TheDataManager::MODE",
        {{"release", TheDataManager::MODE::release}, {"debug", TheDataManager::MODE::debug}});
    r.record<Records>("TheDataManager::InfoGameDataManager", [](engine::TypeBuilder<Records>& t) {
        t.info().fields.push_back(
            {"_list", &engine::valueType<Records::List>(),
             [](void* self) -> void* { return static_cast<Records*>(self)->_list.get(); }});
        t.field("eTargetStore", &Records::eTargetStore);
    });
    r.component<TheDataManager>("TheDataManager", [](engine::TypeBuilder<TheDataManager>& t) {
        t.field("eMode", &TheDataManager::eMode)
            .field("bShowDebugLog", &TheDataManager::bShowDebugLog)
            .field("isScreenShotCap", &TheDataManager::isScreenShotCap)
            .field("INFO_GAME_MANAGER", &TheDataManager::INFO_GAME_MANAGER);
    });
}

inline void RegisterGameTypes(engine::TypeRegistry& r) {
    engine::RegisterEngineTypes(r);
    engine::RegisterMediaTypes(r);
    game::RegisterDataAssets(r);
    RegisterDataManagerIfMissing(r);
    game::RegisterShellTypes(r);
}

}  // namespace shell_test
