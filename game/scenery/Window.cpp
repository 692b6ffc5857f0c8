#include "game/scenery/Window.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/exploration/TapRemark.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/PlayFilm.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
bool IsUsed(const engine::Handle<CollectionItemData>& _item) {
    const CollectionItemData* item = _item.get();
    return item != nullptr && item->IS_USED();
}

// Uses the item if it is the chosen one; true when it was.
bool UseIfChosen(const engine::Handle<CollectionItemData>& _item) {
    CollectionItemData* item = _item.get();
    // An unset handle returns before it can match an empty choice.
    if (item == nullptr || TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE() != item)
        return false;
    TheEventManager::PostCollectionItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS::use_item,
                                             item);
    return true;
}

void StartFilm(const engine::Handle<PlayFilm>& _film) {
    if (PlayFilm* film = _film.get()) film->Play();
}
}  // namespace

void Window::Start() {
    if (PlayFilm* film = thisPlayFilm.get()) film->gameObject().setActive(!IsUsed(thisHook));
}

void Window::TouchMe() {
    if (UseIfChosen(thisHook))
        StartFilm(thisPlayFilm);
    else
        scenery::SayWhyNot(gameObject(), "");
}

void Window::Reflect(engine::TypeBuilder<Window>& t) {
    t.field("thisHook", &Window::thisHook).field("thisPlayFilm", &Window::thisPlayFilm);
}

void Crown::OpenCloset() {
    if (Closet* closet = thisCloset.get()) closet->Open(true);
}

void Crown::Start() {
    if (Closet* closet = thisCloset.get()) closet->Open(IsUsed(thisKniteData));
}

void Crown::TouchMe() {
    Item::TouchMe();
    if (IsUsed(thisKniteData)) {
        const Closet* closet = thisCloset.get();
        if (closet != nullptr && closet->isOpening()) TapRemark::SayDone(gameObject());
        OpenCloset();
    } else if (UseIfChosen(thisKniteData)) {
        StartFilm(thisPlayFilm);
    } else {
        scenery::SayWhyNot(gameObject(), "");
    }
}

void Crown::Reflect(engine::TypeBuilder<Crown>& t) {
    t.field("thisCloset", &Crown::thisCloset)
        .field("thisKniteData", &Crown::thisKniteData)
        .field("thisPlayFilm", &Crown::thisPlayFilm)
        .method("OpenCloset", &Crown::OpenCloset);
}

}  // namespace game
