#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/scene/assets.hpp"

namespace game {

// One hint: a picture that tells the player what to do next. A data asset shared by the
// rooms, items and puzzles that point to it. Whether it has been shown or skipped lives in
// the player record, keyed by strID, so two assets with one id share one state. The state
// and price helpers are built with the hint manager (they need the player record, the prices
// and the cursor over bought hints).
struct HintData : engine::Trackable {
    // The category, for the designer's overview; nothing depends on it. The hint manager
    // names it TheHintManager::KIND_OF_HINT.
    enum class KIND_OF_HINT : int { finding_item = 0, using_item = 1, other = 2 };

    // The key of its shown/skipped state; by convention the asset's name.
    std::string strID;
    KIND_OF_HINT eKIND_OF_HIND = KIND_OF_HINT::finding_item;
    engine::Handle<engine::Sprite> sprHint;
    // 0 or less: the default hint price applies.
    std::int32_t iPrice = 0;

    const engine::Handle<engine::Sprite>& sprHINT() const { return sprHint; }
    // Its own price, or the default hint price when that is 0 or less.
    std::int32_t iPRICE() const;
    // Bought: in the player record's shown list.
    bool isShowed() const;
    // Records (or takes back) the purchase, saves, and adds the hint to (or takes it from)
    // the cursor over bought hints.
    void isShowed(bool _showed);
    // Retired: in the player record's skip list.
    bool isSkip() const;
    void isSkip(bool _skip);
    // Neither shown nor skipped: the only hints ever offered.
    bool IS_AVAILABLE() const { return !isShowed() && !isSkip(); }
    // Authoring: the id becomes the asset's name.
    void AutoSetID(const std::string& _assetName) { strID = _assetName; }
};

}  // namespace game
