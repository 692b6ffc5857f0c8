#include "game/shell/RateUs.hpp"

#include "engine/scene/words.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/shell/InfoGameLinks.hpp"

namespace game {

namespace {

void SetLabel(engine::Text* _label, const std::string& _text) {
    if (_label != nullptr) _label->text = _text;
}

void Close() {
    if (TheUIManager* ui = TheUIManager::GetInstance())
        ui->HidePopup(TheUIManager::POP_UP::rate_us, 0.0f);
}

}  // namespace

void RateUs::Start() {
    Popup::Start();
    Listen(buYes);
    Listen(buNo);
}

void RateUs::OnEnable() {
    eTyle = TYLE::EnjoyingThisGame;
    ShowText();
}

void RateUs::ShowText() {
    engine::Text* text = txtContent.get();
    if (eTyle == TYLE::EnjoyingThisGame) {
        if (text != nullptr) text->text = engine::tr("rate_us.enjoying", "Enjoying this game?");
        SetLabel(LabelOf(buYes), engine::tr("rate_us.yes", "Yes!"));
        SetLabel(LabelOf(buNo), engine::tr("rate_us.not_really", "Not really"));
        return;
    }
    if (text != nullptr)
        text->text = eTyle == TYLE::WouldYouMindGivingUsSomeFeedback
                         ? engine::tr("rate_us.feedback", "Would you mind giving us some feedback?")
                         : engine::tr("rate_us.rating", "How about a rating in the store, then?");
    SetLabel(LabelOf(buYes), engine::tr("rate_us.sure", "Sure"));
    SetLabel(LabelOf(buNo), engine::tr("rate_us.no_thanks", "No, thanks"));
}

void RateUs::SetButton(const engine::Handle<engine::Button>& _bu) {
    const bool yes = _bu && _bu == buYes;
    const bool no = _bu && _bu == buNo;
    // Buttons other than yes and no, the back button among them, are left to the base and do not
    // move the dialogue on.
    if (!yes && !no) {
        Popup::SetButton(_bu);
        return;
    }
    using SOUND = TheAudioManager::SoundManager::SOUND;
    const InfoGame* info = CurrentInfoGame();
    switch (eTyle) {
        case TYLE::EnjoyingThisGame:
            // The first answer swaps the question and keeps the popup open: from state 0, yes
            // leads to 2 (rating) and no leads to 1 (feedback).
            eTyle = yes ? TYLE::HowAboutARating : TYLE::WouldYouMindGivingUsSomeFeedback;
            ShowText();
            break;
        case TYLE::WouldYouMindGivingUsSomeFeedback:
            // The mail needs both a yes and the game info, but the popup closes either way.
            if (yes && info != nullptr) InfoGameLinks::SentContactMail(*info, world().app());
            Close();
            break;
        case TYLE::HowAboutARating:
            if (yes && info != nullptr) InfoGameLinks::OpenGameLink(*info);
            Close();
            break;
    }
    TheAudioManager::PlayUISound(yes ? SOUND::ui_click : SOUND::ui_back);
}

}  // namespace game
