/*
 * Reports puzzle progress from two sources: the gameplay manager for the puzzle on screen, the
 * player record for those solved. Both are fetched anew on each call.
 */
#include "game/registry/StateKeys.hpp"

#include <nlohmann/json.hpp>

#include "engine/driver/state_keys.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"

namespace game {

void AddPuzzleStateKeys(engine::StateKeys& _keys) {
    using nlohmann::json;
    _keys.add("puzzle", [](engine::World&) -> json {
        const MainCode_Gameplay* g = MainCode_Gameplay::GetInstance();
        if (g == nullptr) return nullptr;
        const auto& ui = g->thisGameplayUI;
        const PasswordBase* password = ui.thisCurrentPassword.get();
        // A current password is not enough: the screen must also be a puzzle room, so a password
        // still set while a normal room shows gives null.
        if (password == nullptr ||
            ui.eKIND_OF_UI() != MainCode_Gameplay::GameplayUI::KIND_OF_UI::puzzle_room)
            return nullptr;
        return password->PUZZLE_ID();
    });
    _keys.add("solved", [](engine::World&) -> json {
        const TheDataManager* data = TheDataManager::GetInstance();
        return data != nullptr ? json(data->PLAYER_DATA.thisTheStatusOfPuzzles.ListUnlockedPuzzleID)
                               : json();
    });
}

}  // namespace game
