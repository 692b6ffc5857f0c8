/*
 * Runs the hint popup: one hint on offer, bought with gold, and a picture area that pages through
 * the bought ones. Enabling the popup asks the hint manager for an offer; SetButton sends a press
 * to Buy, to the manager's cursor or on to Popup. The cursor lives in the manager, so paging
 * resumes where it stood when the popup is opened again.
 */
#include "game/hints/Hint.hpp"

#include <spdlog/spdlog.h>

#include <exception>
#include <string>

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
}

void Hint::Start() {
    Popup::Start();
    Listen(buNextHint);
    Listen(buPreHint);
    Listen(buWatchHint);
}

void Hint::OnEnable() {
    THIS_READY_HINT_DATA(NewHint());
    if (engine::Image* image = imaShowingHint.get()) image->sprite = sprEmptyHint;
}

void Hint::Show(const HintData* _hint) {
    engine::Image* image = imaShowingHint.get();
    // A missing hint, or one without a picture, leaves the present picture in place.
    if (_hint != nullptr && image != nullptr && _hint->sprHINT()) image->sprite = _hint->sprHINT();
}

void Hint::SetButton(const engine::Handle<engine::Button>& _bu) {
    // The null test keeps an empty handle from matching a button field that was left unset.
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
    } else if (TheHintManager::ShowedHintManager* cursor = Cursor()) {
        Show(next ? cursor->GetNextHint() : cursor->GetPreHint());
    }
}

void Hint::Buy() {
    // Asks again, as a hint may have become available since the popup opened.
    if (THIS_READY_HINT_DATA() == nullptr) THIS_READY_HINT_DATA(NewHint());
    HintData* hint = THIS_READY_HINT_DATA();
    if (hint == nullptr) return;
    if (!Gold::Spend(hint->iPRICE())) {
        if (TheUIManager* ui = TheUIManager::GetInstance())
            ui->ShowPopup(TheUIManager::POP_UP::note);
        if (Note* note = Note::Instance()) note->ShowContent(Note::NOTE::not_enought_gem);
        return;
    }
    TheAudioManager::PlayUISound(SOUND::sfx_coin);
    Show(hint);
    const std::string id = hint->strID;
    // Marked as bought before the next offer is chosen, so that GetNewHint sees the purchase.
    hint->isShowed(true);
    THIS_READY_HINT_DATA(NewHint());
    if (!LogWatchHint) return;
    // Comes last, with the purchase complete, so an exception costs only the report.
    try {
        LogWatchHint(id);
    } catch (const std::exception& e) {
        spdlog::warn("watch-hint report failed: {}", e.what());
    } catch (...) {
        spdlog::warn("watch-hint report failed");
    }
}

}  // namespace game
