#include "game/shell/MainCode_TheEnd.hpp"

#include "game/audio/TheAudioManager.hpp"
#include "game/shell/InfoGameLinks.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

void MainCode_TheEnd::Start() {
    StartRoutine(IeAskForRating());
    for (const auto* bu : {&buLikeUs, &buMoreGame, &buWebsite, &buEmail, &buPrivacy, &buSetting,
                           &buWrenhollow1, &buWrenhollow2}) {
        engine::Button* button = bu->get();
        if (button == nullptr) continue;
        button->onClick.addListener([self = handleOf<MainCode_TheEnd>(), h = *bu] {
            if (MainCode_TheEnd* end = self.get()) end->SetButton(h);
        });
    }
}

engine::Routine MainCode_TheEnd::IeAskForRating() {
    co_await engine::WaitRealSeconds{kRateUsDelay};
    if (TheUIManager* ui = TheUIManager::GetInstance())
        ui->ShowPopup(TheUIManager::POP_UP::rate_us);
}

void MainCode_TheEnd::SetButton(const engine::Handle<engine::Button>& _bu) {
    if (!_bu) return;
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    // Settings is handled before the game info is fetched, so it still opens when
    // CurrentInfoGame() gives null; the links below all need that info.
    if (_bu == buSetting) {
        if (TheUIManager* ui = TheUIManager::GetInstance())
            ui->ShowPopup(TheUIManager::POP_UP::setting);
        return;
    }
    const InfoGame* info = CurrentInfoGame();
    if (info == nullptr) return;
    if (_bu == buLikeUs)
        InfoGameLinks::OpenGameLink(*info);
    else if (_bu == buMoreGame)
        InfoGameLinks::OpenStoreLink(*info);
    else if (_bu == buWebsite)
        InfoGameLinks::OpenTrivokWeb(*info);
    else if (_bu == buEmail)
        InfoGameLinks::SentContactMail(*info, world().app());
    else if (_bu == buPrivacy)
        InfoGameLinks::OpenPrivacypolicy(*info);
    else if (_bu == buWrenhollow1)
        InfoGameLinks::OpenTheWrenhollowGame(*info, 0);
    else if (_bu == buWrenhollow2)
        InfoGameLinks::OpenTheWrenhollowGame(*info, 1);
}

}  // namespace game
