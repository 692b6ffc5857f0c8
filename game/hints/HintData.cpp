/*
 * Answers and changes a hint's state, which lives in the player record under strID and not in the
 * asset. The setters ask for a save after changing the record; without a data manager the getters
 * report false.
 */
#include "game/assets/HintData.hpp"

#include "game/data/TheDataManager.hpp"
#include "game/economy/GameConfig.hpp"
#include "game/hints/TheHintManager.hpp"

namespace game {

namespace {

ThePlayerData::TheShowedHint* Record() {
    TheDataManager* data = TheDataManager::GetInstance();
    return data != nullptr ? &data->PLAYER_DATA.thisTheShowedHint : nullptr;
}

void AskForSave() {
    if (TheDataManager* data = TheDataManager::GetInstance()) data->Save();
}

}  // namespace

std::int32_t HintData::iPRICE() const {
    // A price of 0 or less falls back to the common one: 0 gives iHintGemPrice, 5 gives 5.
    return iPrice > 0 ? iPrice : GameConfig::iHintGemPrice;
}

bool HintData::isShowed() const {
    const ThePlayerData::TheShowedHint* record = Record();
    return record != nullptr && record->isShowed(strID);
}

void HintData::isShowed(bool _showed) {
    if (ThePlayerData::TheShowedHint* record = Record()) {
        if (_showed) {
            record->AddToShowedList(strID);
        } else {
            record->RemoveToShowedList(strID);
        }
        AskForSave();
    }
    // The manager's list serves paging and is updated even when there is no record to write to.
    TheHintManager* manager = TheHintManager::GetInstance();
    if (manager == nullptr) return;
    const engine::Handle<HintData> self(this);
    if (_showed) {
        manager->thisShowedHintManager.AddItem(self);
    } else {
        manager->thisShowedHintManager.RemoveItem(self);
    }
}

bool HintData::isSkip() const {
    const ThePlayerData::TheShowedHint* record = Record();
    return record != nullptr && record->isSkip(strID);
}

// Unlike isShowed, this changes the record alone and leaves the manager's list as it is.
void HintData::isSkip(bool _skip) {
    ThePlayerData::TheShowedHint* record = Record();
    if (record == nullptr) return;
    if (_skip) {
        record->AddToSkipList(strID);
    } else {
        record->RemoveToSkipList(strID);
    }
    AskForSave();
}

}  // namespace game
