#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/exploration/Item.hpp"
#include "game/scenery/Closet.hpp"

namespace game {

// A picture cut in stages with a chosen item: each touch with the item makes one cut, and the
// item is spent only on the last, which opens the closet behind. A half-cut picture starts
// whole again in the next run.
class Picture17 : public engine::ComponentT<Picture17, Item> {
  public:
    engine::Handle<CollectionItemData> thisCollectionItemData;
    // From whole (0) to fully cut (last).
    std::vector<engine::Handle<engine::GameObject>> LIST_PIECES;
    engine::Handle<Closet> thisCloset;
    int iIndex = 0;
    // Shown for each cut; it must hide itself.
    engine::Handle<engine::GameObject> objKnifeAnimation;
    bool isPlaying = false;
    engine::Handle<engine::AudioClip> auCutting;
    bool _complete = false;

    bool IS_COMPLETE() const { return _complete; }
    void IS_COMPLETE(bool _value);
    // Exactly that stage shown; an index outside the list hides them all.
    void ShowPic(int _index);
    void UpdatePicState();

    void Start() override;
    void OnEnable() override;
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<Picture17>& t);
};

}  // namespace game
