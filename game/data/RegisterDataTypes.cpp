/*
 * Describes the data manager, its mode enumeration and its store records to the type registry, so
 * that scene files can set their fields by name.
 */
#include "game/data/RegisterDataTypes.hpp"

#include "engine/scene/reflect.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

void RegisterDataTypes(engine::TypeRegistry& r) {
    using Records = InfoGameDataManager;
    // The quoted names are what scene files contain, so they must stay as they are even if the
    // enumerators are renamed.
    r.enumeration<TheDataManager::MODE>(
        "TheDataManager::MODE",
        {{"release", TheDataManager::MODE::release}, {"debug", TheDataManager::MODE::debug}});
    // The accessor follows the shared pointer at each call, because ClearList replaces the vector
    // and an address fetched earlier may no longer be the current list.
    r.record<Records>("TheDataManager::InfoGameDataManager", [](engine::TypeBuilder<Records>& t) {
        // The list lives behind a shared pointer so that MAIN_LIST can outlive a ClearList.
        t.info().fields.push_back(
            {"_list", &engine::valueType<Records::List>(),
             [](void* self) -> void* { return static_cast<Records*>(self)->_list.get(); }});
        t.field("eTargetStore", &Records::eTargetStore);
    });
    r.component<TheDataManager>("TheDataManager", [](engine::TypeBuilder<TheDataManager>& t) {
        t.field("isDontDestroyMe", &TheDataManager::isDontDestroyMe)
            .field("eMode", &TheDataManager::eMode)
            .field("bShowDebugLog", &TheDataManager::bShowDebugLog)
            .field("isScreenShotCap", &TheDataManager::isScreenShotCap)
            .field("INFO_GAME_MANAGER", &TheDataManager::INFO_GAME_MANAGER);
    });
}

}  // namespace game
