/*
 * Reads and changes the gold held by the data manager, storing each new balance before player_gem
 * is posted, so a listener that reads it back sees the new value.
 */
#include "game/economy/Gold.hpp"

#include "game/core/TheEventManager.hpp"
#include "game/data/TheDataManager.hpp"

namespace game::Gold {

std::int32_t Balance() {
    const TheDataManager* data = TheDataManager::GetInstance();
    return data != nullptr ? static_cast<int>(data->iPLAYER_GEM()) : 0;
}

bool Spend(std::int32_t _price) {
    TheDataManager* data = TheDataManager::GetInstance();
    // A negative price is refused because subtracting it would raise the balance; a price equal to
    // the balance passes and leaves 0.
    if (data == nullptr || _price < 0 || Balance() < _price) return false;
    data->iPLAYER_GEM(Balance() - _price);
    TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::player_gem);
    return true;
}

void Add(std::int32_t _amount) {
    TheDataManager* data = TheDataManager::GetInstance();
    if (data == nullptr) return;
    data->iPLAYER_GEM(Balance() + _amount);
    TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::player_gem);
}

}  // namespace game::Gold
