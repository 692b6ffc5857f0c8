#pragma once

#include <string>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"

namespace game {

struct HintData;

// The definition of one item the player can carry: a data asset. The player record keeps
// items by strId. The sound and state helpers are defined in game/items, beside the item
// components (they need the player record and the audio manager); the record and the asset
// loader read only the fields.
struct CollectionItemData : engine::Trackable {
    // Using the item takes it out of the inventory bar.
    bool isOnlyOneTimeToUse = true;
    // Unique; equals the asset's name.
    std::string strId;
    // Shown on the note board when the item is collected or chosen.
    std::string strName;
    // Its icon in the inventory bar.
    engine::Handle<engine::Sprite> _sprIcon;
    // How it looks once placed in a scene (a gem in its socket); the icon when not set.
    engine::Handle<engine::Sprite> _sprIcon_Placed;
    bool isPage = false;
    engine::Handle<HintData> thisHint_Finding;
    engine::Handle<HintData> thisHint_Using;
    engine::Handle<engine::AudioClip> auCollect;
    engine::Handle<engine::AudioClip> auUse;

    bool ONLY_ONE_TIME_TO_USE() const { return isOnlyOneTimeToUse; }
    const std::string& strID() const { return strId; }
    bool IS_PAGE() const { return isPage; }
    const engine::Handle<engine::Sprite>& sprICON_UI() const { return _sprIcon; }
    const engine::Handle<engine::Sprite>& sprICON_PLACED() const {
        return _sprIcon_Placed ? _sprIcon_Placed : _sprIcon;
    }

    // In the player record's used list.
    bool IS_USED() const;
    // Used, or in the record's collected list.
    bool IS_COLLECTED() const;
    // At volume 1, when the clip is set and there is an audio manager.
    void PlayCollectingSound() const;
    void PlayUsingSound() const;
    // Authoring: the id becomes the asset's name (its file name without the extensions).
    void AutoSetId(const std::string& assetName) { strId = assetName; }
};

}  // namespace game
