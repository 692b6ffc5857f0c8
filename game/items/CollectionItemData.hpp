#pragma once

#include <string>

#include "engine/core/handle.hpp"

namespace game {

// The definition of one item the player can carry: a data asset. The player record keeps
// items by strId.
struct CollectionItemData : engine::Trackable {
    // Using the item takes it out of the inventory bar.
    bool isOnlyOneTimeToUse = true;
    // Unique; equals the asset's name.
    std::string strId;
    // Shown on the note board when the item is collected or chosen.
    std::string strName;
    bool isPage = false;

    bool ONLY_ONE_TIME_TO_USE() const { return isOnlyOneTimeToUse; }
    const std::string& strID() const { return strId; }
    bool IS_PAGE() const { return isPage; }
};

}  // namespace game
