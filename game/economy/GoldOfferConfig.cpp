/*
 * Pays out a gold offer by adding its amount to the balance, logging it and playing the coin
 * sound, and does so again on every call.
 */
#include "game/assets/GoldOfferConfig.hpp"

#include <string>

#include "game/audio/TheAudioManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/economy/Gold.hpp"

namespace game {

void GoldOfferConfig::Get() const {
    const int amount = iGemToAdd;
    Gold::Add(amount);
    TheDataManager::DebugLog(std::string("iGemToAdd ").append(std::to_string(amount)));
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::sfx_coin);
}

}  // namespace game
