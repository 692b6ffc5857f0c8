#pragma once

#include <cstdint>

namespace game {

// Every change of the balance goes through here: it is stored (and saved) by the data
// manager and then announced with the game event player_gem.
namespace Gold {

// The balance; 0 without a data manager.
std::int32_t Balance();
// Takes the price when the balance covers it; false (and nothing taken) otherwise.
bool Spend(std::int32_t _price);
void Add(std::int32_t _amount);

}  // namespace Gold

}  // namespace game
