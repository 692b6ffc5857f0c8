/*
 * Runs the free-gold popup from question to payout. The watch button starts a video through the
 * RewardedVideo hook, and the claim button pays the offer and schedules the popup to close. The
 * claim button's interactable flag guards against a second payout and is set again by OnEnable.
 */
#include "game/economy/WatchAdForGold.hpp"

#include <string>

#include "game/audio/TheAudioManager.hpp"
#include "game/economy/RewardedVideo.hpp"

namespace game {

namespace {

constexpr float kCloseAfterClaim = 1.5f;

void SetActive(const engine::Handle<engine::GameObject>& _object, bool _active) {
    if (engine::GameObject* o = _object.get()) o->setActive(_active);
}

}  // namespace

void WatchAdForGold::Open(bool _question) {
    if (TheUIManager* ui = TheUIManager::GetInstance())
        ui->ShowPopup(TheUIManager::POP_UP::free_golds);
    // OnEnable puts the popup back on its question, so the requested screen is chosen after
    // ShowPopup.
    if (WatchAdForGold* popup = Instance()) popup->SHOW_QUESTION(_question);
}

void WatchAdForGold::SHOW_QUESTION(bool _question) {
    SetActive(objScreenQuestion, _question);
    SetActive(objScreenSuccess, !_question);
}

void WatchAdForGold::Awake() {
    // The first popup stays the instance; a later one takes over only once that handle is empty.
    if (!instance) instance = handleOf<WatchAdForGold>();
}

void WatchAdForGold::Start() {
    Popup::Start();
    Listen(buClam);
    Listen(buWatchAd);
    if (engine::Text* text = txtValueToAdd.get(); text != nullptr && thisFreeGoldsData)
        text->text = std::string("+").append(std::to_string(thisFreeGoldsData->iGEM_TO_ADD()));
}

void WatchAdForGold::OnEnable() {
    if (engine::Button* claim = buClam.get()) claim->interactable = true;
    SHOW_QUESTION(true);
}

void WatchAdForGold::SetButton(const engine::Handle<engine::Button>& _bu) {
    // Testing _bu first keeps an empty handle from matching a button field that was never set.
    if (_bu && _bu == buClam) {
        GetGift();
    } else if (_bu && _bu == buWatchAd) {
        // Without an advertising manager the button does nothing.
        if (RewardedVideo::WatchForGold) RewardedVideo::WatchForGold();
    } else {
        Popup::SetButton(_bu);
    }
}

void WatchAdForGold::GetGift() {
    engine::Button* claim = buClam.get();
    // Further taps during the 1.5 s before closing end here, so the offer is not added again.
    if (claim != nullptr && !claim->interactable) return;
    if (const GoldOfferConfig* offer = thisFreeGoldsData.get()) offer->Get();
    if (claim != nullptr) claim->interactable = false;
    if (TheUIManager* ui = TheUIManager::GetInstance())
        ui->HidePopup(TheUIManager::POP_UP::free_golds, kCloseAfterClaim);
}

}  // namespace game
