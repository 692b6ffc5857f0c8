#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/assets/CollectionItemData.hpp"

namespace game {

// One socket of a board fed from the inventory (a gem window, a lantern pane). What it holds
// is kept in the preference store under its own key, apart from the player record, so it is
// back after a restart. Each board names these fields its own way in its scene files.
class GemSocket {
  public:
    // The preference-store key; empty keeps nothing.
    std::string strKey;
    // Taken from objGem when the board starts.
    engine::Handle<engine::SpriteRenderer> thisGemRenderder;
    // The same socket seen from the room (the music box's outer windows).
    engine::Handle<engine::SpriteRenderer> thisGemRenderderFromItem;
    engine::Handle<CollectionItemData> thisCorrectGem;
    engine::Handle<CollectionItemData> thisGem;
    // The tappable socket.
    engine::Handle<engine::GameObject> objGem;

    CollectionItemData* GEM() const { return thisGem.get(); }
    // Both pictures show the item (or nothing) and the store keeps its id at once.
    void GEM(CollectionItemData* _item);
    CollectionItemData* CORRECT_GEM() const { return thisCorrectGem.get(); }
    std::string GEM_ID() const;
    void GEM_ID(std::string_view _id);
    bool isCorrect() const { return thisGem && thisGem.get() == thisCorrectGem.get(); }
    void SetComplete() { GEM(CORRECT_GEM()); }

    // Takes the socket's picture and reads what the store says it holds. An id that names no
    // item leaves the socket as it is unless `_emptyUnknown`.
    void Load(bool _emptyUnknown);
};

}  // namespace game
