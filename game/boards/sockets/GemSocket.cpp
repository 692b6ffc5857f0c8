/*
 * Keeps a socket's item, its two pictures and the stored id in step. Load reads the id and looks
 * the item up; GEM then sets the item, its look and the id together. With an empty strKey nothing
 * is read or stored.
 */
#include "game/boards/sockets/GemSocket.hpp"

#include "engine/platform/preference_store.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace game {

void GemSocket::GEM(CollectionItemData* _item) {
    thisGem = _item;
    const engine::Handle<engine::Sprite> look =
        _item != nullptr ? _item->sprICON_PLACED() : engine::Handle<engine::Sprite>{};
    for (engine::SpriteRenderer* picture : {thisGemRenderder.get(), thisGemRenderderFromItem.get()})
        if (picture != nullptr) picture->sprite = look;
    GEM_ID(_item != nullptr ? std::string_view(_item->strId) : std::string_view());
}

std::string GemSocket::GEM_ID() const {
    return strKey.empty() ? std::string() : engine::preferences().getString(strKey);
}

// A key not yet in the store is written even for an empty id, because hasKey is tested first.
void GemSocket::GEM_ID(std::string_view _id) {
    if (strKey.empty()) return;
    engine::PreferenceStore& prefs = engine::preferences();
    // Loading a board writes back what it read; that needs no write to disk.
    if (prefs.hasKey(strKey) && prefs.getString(strKey) == _id) return;
    prefs.setString(strKey, _id);
    prefs.save();
}

void GemSocket::Load(bool _emptyUnknown) {
    if (engine::GameObject* socket = objGem.get())
        thisGemRenderder = socket->getComponent<engine::SpriteRenderer>();
    const std::string id = GEM_ID();
    const TheCollectionItemManager* items = TheCollectionItemManager::GetInstance();
    CollectionItemData* item =
        id.empty() || items == nullptr ? nullptr : items->thisTheCollectionItemOnGame.Get(id);
    // Emptying an unknown id also overwrites it in the store with an empty one.
    if (item != nullptr || id.empty() || _emptyUnknown) GEM(item);
}

}  // namespace game
