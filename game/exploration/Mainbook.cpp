#include "game/exploration/Mainbook.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/NotebookPage.hpp"

namespace game {

bool Mainbook::IS_ACTIVE() {
    const Mainbook* book = Instance.get();
    return book != nullptr && book->gameObject().activeSelf();
}

// Without a live notebook it returns before posting. Setting the same value twice posts the event
// twice.
void Mainbook::IS_ACTIVE(bool _active) {
    Mainbook* book = Instance.get();
    if (book == nullptr) return;
    book->isOpenRequested = _active;
    book->gameObject().setActive(_active);
    TheEventManager::PostGameEvent(_active ? TheEventManager::GAME_EVENTS::show_mainbook
                                           : TheEventManager::GAME_EVENTS::hide_mainbook);
}

void Mainbook::ShowPage(int _index) {
    const int count = static_cast<int>(ListPage.size());
    iIndexCurrentPage = std::clamp(_index, 0, count);
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* page = ListPage[static_cast<std::size_t>(i)].get())
            page->setActive(i == iIndexCurrentPage);
    }
}

bool Mainbook::IsWritten(int _index) const {
    if (_index < 0 || _index >= static_cast<int>(ListPage.size())) return false;
    const engine::GameObject* page = ListPage[static_cast<std::size_t>(_index)].get();
    if (page == nullptr) return false;
    const NotebookPage* entry = page->getComponent<NotebookPage>();
    return entry == nullptr || entry->IsWritten();
}

int Mainbook::WrittenPageCount() const {
    int written = 0;
    for (int i = 0; i < static_cast<int>(ListPage.size()); ++i) written += IsWritten(i) ? 1 : 0;
    return written;
}

int Mainbook::NextWrittenPage(int _from, int _step) const {
    const int count = static_cast<int>(ListPage.size());
    if (count == 0) return 0;
    // Wraps past either end; pages not yet written are passed over.
    for (int k = 1; k <= count; ++k) {
        const int i = ((_from + _step * k) % count + count) % count;
        if (IsWritten(i)) return i;
    }
    return _from;
}

void Mainbook::Awake() {
    if (!Instance) Instance = this;
}

void Mainbook::Start() {
    ShowPage(0);
    // Closing through IS_ACTIVE means hide_mainbook is posted at start-up too.
    if (!isOpenRequested) IS_ACTIVE(false);
}

void Mainbook::Update() {
    const engine::Input& input = world().input();
    if (!input.pointerUp()) return;
    const engine::GameObject* hit =
        thisRaycastClicker.GetObjCollider(thisRoomCamera.get(), input.pointerPosition());
    if (hit == nullptr) return;
    if (hit == objNextPage.get()) {
        TheDataManager::DebugLog("next page");
        iIndexCurrentPage = NextWrittenPage(iIndexCurrentPage, +1);
    } else if (hit == objPreviuosPage.get()) {
        TheDataManager::DebugLog("nobjPreviuosPage");
        iIndexCurrentPage = NextWrittenPage(iIndexCurrentPage, -1);
    } else {
        return;
    }
    ShowPage(iIndexCurrentPage);
    if (auPage) {
        if (TheAudioManager* audio = TheAudioManager::GetInstance())
            audio->SOUND.PlayOneShot(auPage, 1.0f);
    }
}

void Mainbook::Reflect(engine::TypeBuilder<Mainbook>& t) {
    t.field("thisRoomCamera", &Mainbook::thisRoomCamera)
        .field("objNextPage", &Mainbook::objNextPage)
        .field("objPreviuosPage", &Mainbook::objPreviuosPage)
        .field("ListPage", &Mainbook::ListPage)
        .field("auPage", &Mainbook::auPage)
        .field("iIndexCurrentPage", &Mainbook::iIndexCurrentPage)
        .note(HouseRule::inert("the notebook's pages"));
}

}  // namespace game
