#include "game/scenery/MainGate.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/scenery/SceneryCommon.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

bool MainGate::isFinish() const {
    for (const auto& key : ArrayKeyData) {
        const CollectionItemData* item = key.get();
        // An unset key entry is skipped and so cannot hold the gate shut, although UpdateLockState
        // keeps its lock closed.
        if (item != nullptr && !item->IS_USED()) return false;
    }
    return true;
}

void MainGate::UpdateLockState() {
    for (std::size_t i = 0; i < ArrayKeyData.size() && i < ArrayLock.size(); ++i) {
        const CollectionItemData* key = ArrayKeyData[i].get();
        if (Closet* lock = ArrayLock[i].get()) lock->Open(key != nullptr && key->IS_USED());
    }
}

void MainGate::Start() {
    // Until this runs, the locks show what the scene or their own stored state gave them.
    Invoke(&MainGate::UpdateLockState, 0.5f);
}

void MainGate::TouchMe() {
    if (isFinish()) {
        Closet* gate = thisMainGate.get();
        if (gate != nullptr && !gate->isOpening()) {
            gate->Open(true);
            scenery::PlayClip(auOpenDoor);
            return;
        }
        scenery::PlayClip(auHorrorSound);
        if (TheUIManager* ui = TheUIManager::GetInstance())
            ui->SCENE_MANAGER.OpenScene(TheUIManager::MySceneManager::SCENE::FinalFilm);
        return;
    }
    // A key goes in only where the close-up shows the gate, not on the empty space around it.
    const engine::GameObject* under = thisRaycastClicker.GetObjCollider(
        thisItemCameraControl.thisItemCamera.get(), world().input().pointerPosition());
    if (under == nullptr || CloseUpBackdrop::Is(under)) return;
    CollectionItemData* chosen = TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE();
    for (const auto& key : ArrayKeyData) {
        if (key.get() != chosen) continue;
        TheEventManager::PostCollectionItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS::use_item,
                                                 chosen);
        UpdateLockState();
        scenery::PlayClip(auUnlock);
        return;
    }
    // No key of the gate in the hand.
    scenery::SayWhyNot(gameObject());
}

void MainGate::Reflect(engine::TypeBuilder<MainGate>& t) {
    t.field("ArrayKeyData", &MainGate::ArrayKeyData)
        .field("ArrayLock", &MainGate::ArrayLock)
        .field("thisMainGate", &MainGate::thisMainGate)
        .field("auUnlock", &MainGate::auUnlock)
        .field("auOpenDoor", &MainGate::auOpenDoor)
        .field("auHorrorSound", &MainGate::auHorrorSound);
}

}  // namespace game
