#pragma once

#include "engine/core/handle.hpp"
#include "game/assets/InfoGame.hpp"
#include "game/core/TheEnumManager.hpp"
#include "game/core/TheGeneric.hpp"

namespace game {

// One InfoGame per store, authored with the scene, and the store this build targets.
// Reached as TheDataManager::InfoGameDataManager.
class InfoGameDataManager : public TheGeneric<engine::Handle<InfoGame>> {
  public:
    // Authored.
    TheEnumManager::PLATFORM eTargetStore = TheEnumManager::PLATFORM::google_play;

    TheEnumManager::PLATFORM eTARGET_STORE() const { return eTargetStore; }

    using TheGeneric::Get;

    // The first record still alive whose store is _p; none if there is none.
    engine::Handle<InfoGame> Get(TheEnumManager::PLATFORM _p) const {
        for (const auto& record : *MAIN_LIST()) {
            if (record && record->ePlatform == _p) return record;
        }
        return nullptr;
    }

    engine::Handle<InfoGame> CURRENT() const { return Get(eTargetStore); }
};

}  // namespace game
