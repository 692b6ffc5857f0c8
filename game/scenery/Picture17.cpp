#include "game/scenery/Picture17.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/exploration/TapRemark.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

// Changing the flag also moves the closet, so the two stay in step; Start uses this to close it
// for an unfinished picture.
void Picture17::IS_COMPLETE(bool _value) {
    _complete = _value;
    if (Closet* closet = thisCloset.get()) closet->Open(_value);
}

void Picture17::ShowPic(int _index) {
    for (std::size_t i = 0; i < LIST_PIECES.size(); ++i)
        if (engine::GameObject* piece = LIST_PIECES[i].get())
            piece->setActive(static_cast<int>(i) == _index);
}

void Picture17::Start() {
    const CollectionItemData* cutter = thisCollectionItemData.get();
    IS_COMPLETE(cutter != nullptr && cutter->IS_USED());
    // With four pieces, a used item gives index 3, the finished look; otherwise the picture starts
    // at 0.
    iIndex = IS_COMPLETE() ? static_cast<int>(LIST_PIECES.size()) - 1 : 0;
    ShowPic(iIndex);
    if (engine::GameObject* knife = objKnifeAnimation.get()) knife->setActive(false);
}

void Picture17::OnEnable() {
    // A cut that never reached UpdatePicState would otherwise leave the picture deaf to touches.
    // The index is kept, so earlier cuts remain.
    isPlaying = false;
}

void Picture17::TouchMe() {
    if (IS_COMPLETE()) TapRemark::SayDone(gameObject());
    if (IS_COMPLETE() || isPlaying) return;
    const CollectionItemData* cutter = thisCollectionItemData.get();
    if (cutter == nullptr || TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE() != cutter) {
        scenery::SayWhyNot(gameObject(), "");
        return;
    }
    isPlaying = true;
    if (engine::GameObject* knife = objKnifeAnimation.get()) knife->setActive(true);
    Invoke(&Picture17::UpdatePicState, 0.35f);
}

void Picture17::UpdatePicState() {
    ++iIndex;
    ShowPic(iIndex);
    // With three pieces the index goes 0, 1, 2, and the second cut gives 2 + 1 == 3, which spends
    // the item. The list needs at least two pieces for this test to be met.
    if (iIndex + 1 == static_cast<int>(LIST_PIECES.size())) {
        TheEventManager::PostCollectionItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS::use_item,
                                                 thisCollectionItemData.get());
        IS_COMPLETE(true);
    }
    isPlaying = false;
    scenery::PlayClip(auCutting);
}

void Picture17::Reflect(engine::TypeBuilder<Picture17>& t) {
    t.field("thisCollectionItemData", &Picture17::thisCollectionItemData)
        .field("LIST_PIECES", &Picture17::LIST_PIECES)
        .field("thisCloset", &Picture17::thisCloset)
        .field("iIndex", &Picture17::iIndex)
        .field("objKnifeAnimation", &Picture17::objKnifeAnimation)
        .field("isPlaying", &Picture17::isPlaying)
        .field("auCutting", &Picture17::auCutting)
        .field("_complete", &Picture17::_complete);
}

}  // namespace game
