/*
 * Runs a board whose sockets a derived class supplies through Sockets(). Creation loads each
 * socket, and a solved board is then filled in. After that a press goes from Update to TapSocket,
 * and only a press that put an item in leads on to CheckFinish.
 */
#include "game/boards/sockets/SocketBoard.hpp"

#include "engine/core/world.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace game {

void SocketBoard::OnCreate() {
    for (GemSocket* socket : Sockets()) socket->Load(IsEmptyingUnknown());
    // A solved board shows its items even if the store lost them.
    if (UNLOCKED()) SetFinish();
}

void SocketBoard::Update() {
    if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
    if (TapSocket(GetObjUnderPointer())) CheckFinish();
}

bool SocketBoard::TapSocket(const engine::GameObject* _under) {
    // Without this test, a socket whose objGem is unset would match a null pointer and count as
    // tapped.
    if (_under == nullptr) return false;
    const std::vector<GemSocket*> row = Sockets();
    GemSocket* tapped = nullptr;
    for (GemSocket* s : row)
        if (s->objGem.get() == _under) tapped = s;
    if (tapped == nullptr) return false;
    if (CollectionItemData* held = tapped->GEM()) {
        // The socket is emptied before the event goes out, so whoever handles it finds the item
        // already gone from the board.
        tapped->GEM(nullptr);
        TheEventManager::PostCollectionItemEvent(
            TheEventManager::COLLECTION_ITEM_EVENTS::collect_new_item, held);
        return false;
    }
    CollectionItemData* chosen = TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE();
    if (chosen == nullptr) return false;
    bool wanted = false;
    for (const GemSocket* s : row) wanted = wanted || s->CORRECT_GEM() == chosen;
    if (!wanted) return false;
    tapped->GEM(chosen);
    TheEventManager::PostCollectionItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS::use_item,
                                             chosen);
    return true;
}

void SocketBoard::CheckFinish() {
    const std::vector<GemSocket*> row = Sockets();
    // With no sockets the loop below would find nothing wrong and the board would unlock.
    if (row.empty()) return;
    for (const GemSocket* s : row)
        if (!s->isCorrect()) return;
    OnComplete();
    UNLOCKED(true);
}

void SocketBoard::SetFinish() {
    for (GemSocket* socket : Sockets()) socket->SetComplete();
}

}  // namespace game
