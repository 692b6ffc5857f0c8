#include "game/hints/Hint.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/scene/words.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/economy/Gold.hpp"
#include "game/hints/TheHintManager.hpp"
#include "game/shell/Note.hpp"

namespace game {

namespace {

using SOUND = TheAudioManager::SoundManager::SOUND;

void SetActive(const engine::Handle<engine::GameObject>& _object, bool _active) {
    if (engine::GameObject* o = _object.get()) o->setActive(_active);
}

HintData* NewHint() {
    const TheHintManager* manager = TheHintManager::GetInstance();
    return manager != nullptr ? manager->GetNewHint() : nullptr;
}

std::string StepName(HintData::STEP _step) {
    switch (_step) {
        case HintData::STEP::nudge:
            return engine::tr("hint.step_nudge", "a nudge");
        case HintData::STEP::picture:
            return engine::tr("hint.step_picture", "the picture");
        case HintData::STEP::solution:
            return engine::tr("hint.step_solution", "the solution");
    }
    return "";
}

// `_text` with "{1}" and "{2}" replaced: translators may put the numbers in any order.
std::string Fill(std::string _text, int _first, int _second) {
    for (const auto& [mark, value] : {std::pair{"{1}", _first}, std::pair{"{2}", _second}})
        if (const auto at = _text.find(mark); at != std::string::npos)
            _text.replace(at, 3, std::to_string(value));
    return _text;
}

// "The pond — a nudge (1 of 3)": what the buy button sells, before it is paid for.
std::string Offer(const HintData& _hint) {
    const std::vector<HintData::STEP> steps = _hint.STEPS();
    const auto next =
        std::min<std::size_t>(static_cast<std::size_t>(_hint.iSTEPS_BOUGHT()), steps.size() - 1);
    std::string text =
        _hint.strSubject.empty() ? engine::tr("hint.a_hint", "A hint") : _hint.strSubject;
    text += " \u2014 ";
    text += StepName(steps[next]);
    if (steps.size() > 1) {
        // Appended, not concatenated: g++ 12 at -O3 sees a false overlap in " " + string.
        text += ' ';
        text += Fill(engine::tr("hint.step_count", "({1} of {2})"), static_cast<int>(next) + 1,
                     static_cast<int>(steps.size()));
    }
    return text;
}

TheHintManager::ShowedHintManager* Cursor() {
    TheHintManager* manager = TheHintManager::GetInstance();
    return manager != nullptr ? &manager->thisShowedHintManager : nullptr;
}

}  // namespace

void Hint::THIS_READY_HINT_DATA(HintData* _hint) {
    thisReadyHintData = _hint;
    SetActive(objNoMoreHints, _hint == nullptr);
    SetActive(objBuWatchHintBlack, _hint == nullptr);
    if (engine::Text* text = txtPrice.get())
        text->text = _hint == nullptr ? "0" : std::to_string(_hint->iPRICE());
    if (engine::Text* about = txtAbout.get()) about->text = _hint == nullptr ? "" : Offer(*_hint);
}

void Hint::Start() {
    Popup::Start();
    Listen(buNextHint);
    Listen(buPreHint);
    Listen(buWatchHint);
}

void Hint::OnEnable() {
    THIS_READY_HINT_DATA(NewHint());
    ShowPlaceholder();
}

void Hint::ShowPlaceholder() {
    shownHint = nullptr;
    iShownStep = 0;
    if (engine::Image* image = imaShowingHint.get()) {
        image->sprite = sprEmptyHint;
        image->setEnabled(true);
    }
    if (engine::Text* words = txtStep.get()) words->text.clear();
}

void Hint::Show(HintData* _hint, int _step) {
    if (_hint == nullptr) return;
    const std::vector<HintData::STEP> steps = _hint->STEPS();
    if (_step < 0 || _step >= static_cast<int>(steps.size())) return;
    shownHint = _hint;
    iShownStep = _step;
    const HintData::STEP step = steps[static_cast<std::size_t>(_step)];
    const bool picture = step == HintData::STEP::picture;
    if (engine::Image* image = imaShowingHint.get()) {
        if (picture && _hint->sprHINT()) image->sprite = _hint->sprHINT();
        // Words read best on the bare page.
        image->setEnabled(picture);
    }
    if (engine::Text* words = txtStep.get()) {
        words->text = picture                         ? std::string()
                      : step == HintData::STEP::nudge ? _hint->strNudge
                                                      : _hint->strSolution;
    }
}

// Through the steps bought: the shown hint's next or previous step, else the cursor's next
// or previous hint (its first or last step bought).
void Hint::Page(bool _next) {
    HintData* shown = shownHint.get();
    if (shown != nullptr) {
        const int bought = shown->iSTEPS_BOUGHT();
        const int step = iShownStep + (_next ? 1 : -1);
        if (step >= 0 && step < bought) {
            Show(shown, step);
            return;
        }
    }
    TheHintManager::ShowedHintManager* cursor = Cursor();
    if (cursor == nullptr) return;
    // With one hint bought the cursor keeps returning it, so paging wraps round its steps.
    HintData* hint = _next ? cursor->GetNextHint() : cursor->GetPreHint();
    if (hint == nullptr) return;
    Show(hint, _next ? 0 : std::max(0, hint->iSTEPS_BOUGHT() - 1));
}

void Hint::SetButton(const engine::Handle<engine::Button>& _bu) {
    const bool next = _bu && _bu == buNextHint;
    const bool previous = _bu && _bu == buPreHint;
    const bool buy = _bu && _bu == buWatchHint;
    if (!next && !previous && !buy) {
        Popup::SetButton(_bu);
        return;
    }
    TheAudioManager::PlayUISound(SOUND::ui_click);
    if (buy) {
        Buy();
    } else {
        Page(next);
    }
}

void Hint::Buy() {
    // Never charged for a hint with nothing left to sell.
    if (THIS_READY_HINT_DATA() == nullptr || !THIS_READY_HINT_DATA()->HAS_STEPS_LEFT())
        THIS_READY_HINT_DATA(NewHint());
    HintData* hint = THIS_READY_HINT_DATA();
    if (hint == nullptr) return;
    if (!Gold::Spend(hint->iPRICE())) {
        if (TheUIManager* ui = TheUIManager::GetInstance())
            ui->ShowPopup(TheUIManager::POP_UP::note);
        if (Note* note = Note::Instance()) note->ShowContent(Note::NOTE::not_enought_gem);
        return;
    }
    TheAudioManager::PlayUISound(SOUND::sfx_coin);
    const std::string id = hint->strID;
    const int step = hint->iSTEPS_BOUGHT();
    hint->BuyStep();
    Show(hint, step);
    THIS_READY_HINT_DATA(NewHint());
    if (!LogWatchHint) return;
    try {
        LogWatchHint(id);
    } catch (const std::exception& e) {
        spdlog::warn("watch-hint report failed: {}", e.what());
    } catch (...) {
        spdlog::warn("watch-hint report failed");
    }
}

}  // namespace game
