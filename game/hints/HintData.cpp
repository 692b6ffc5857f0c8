#include "game/assets/HintData.hpp"

#include <algorithm>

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

// The record's shown list holds the id for the first step and "id#2", "id#3" for the later
// ones, so a save keeps its shape and a save from before the steps reads as one step bought.
std::string StepKey(const std::string& _id, int _step) {
    return _step <= 1 ? _id : _id + "#" + std::to_string(_step);
}

}  // namespace

std::vector<HintData::STEP> HintData::STEPS() const {
    std::vector<STEP> steps;
    if (!strNudge.empty()) steps.push_back(STEP::nudge);
    steps.push_back(STEP::picture);
    if (!strSolution.empty()) steps.push_back(STEP::solution);
    return steps;
}

std::int32_t HintData::iPRICE(STEP _step) const {
    switch (_step) {
        case STEP::nudge:
            return GameConfig::iHintNudgePrice;
        case STEP::solution:
            return GameConfig::iHintSolutionPrice;
        case STEP::picture:
            break;
    }
    return iPrice > 0 ? iPrice : GameConfig::iHintGemPrice;
}

std::int32_t HintData::iPRICE() const {
    const std::vector<STEP> steps = STEPS();
    const auto next =
        std::min<std::size_t>(static_cast<std::size_t>(iSTEPS_BOUGHT()), steps.size() - 1);
    return iPRICE(steps[next]);
}

int HintData::iSTEPS_BOUGHT() const {
    const ThePlayerData::TheShowedHint* record = Record();
    if (record == nullptr) return 0;
    const int count = static_cast<int>(STEPS().size());
    int bought = 0;
    while (bought < count && record->isShowed(StepKey(strID, bought + 1))) ++bought;
    return bought;
}

void HintData::BuyStep() {
    const int bought = iSTEPS_BOUGHT();
    if (bought >= static_cast<int>(STEPS().size())) return;
    if (bought == 0) {
        isShowed(true);
        return;
    }
    if (ThePlayerData::TheShowedHint* record = Record()) {
        record->AddToShowedList(StepKey(strID, bought + 1));
        AskForSave();
    }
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
            for (int step = static_cast<int>(STEPS().size()); step >= 1; --step)
                record->RemoveToShowedList(StepKey(strID, step));
        }
        AskForSave();
    }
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
