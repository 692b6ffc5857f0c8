#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"

namespace game {

// One hint: what to do next, sold in steps so a stuck player pays only for as much help as
// they need: a nudge in words, then the picture, then the solution in words. A hint without
// words is its picture alone. A data asset shared by the rooms, items and puzzles that point
// to it. What has been bought or skipped lives in the player record, keyed by strID, so two
// assets with one id share one state. The state and price helpers are built with the hint
// manager (they need the player record, the prices and the cursor over bought hints).
struct HintData : engine::Trackable {
    // The category, for the designer's overview; nothing depends on it. The hint manager
    // names it TheHintManager::KIND_OF_HINT.
    enum class KIND_OF_HINT : int { finding_item = 0, using_item = 1, other = 2 };

    // The key of its shown/skipped state; by convention the asset's name.
    std::string strID;
    KIND_OF_HINT eKIND_OF_HIND = KIND_OF_HINT::finding_item;
    engine::Handle<engine::Sprite> sprHint;
    // The picture's price; 0 or less: the default picture price applies.
    std::int32_t iPrice = 0;
    // What the hint is about ("The pond", "Where to find the Fuse"), told before it is bought.
    std::string strSubject;
    // The first step: where to look, what the clue is; empty for none.
    std::string strNudge;
    // The last step: the answer in words; empty for none.
    std::string strSolution;

    enum class STEP : int { nudge = 0, picture = 1, solution = 2 };

    const engine::Handle<engine::Sprite>& sprHINT() const { return sprHint; }
    // The steps it has, in the order they are sold.
    std::vector<STEP> STEPS() const;
    std::int32_t iPRICE(STEP _step) const;
    // The price of the next step to buy (of the last step once all are bought).
    std::int32_t iPRICE() const;
    // How many of its steps the player has bought.
    int iSTEPS_BOUGHT() const;
    bool HAS_STEPS_LEFT() const { return iSTEPS_BOUGHT() < static_cast<int>(STEPS().size()); }
    // Records the next step bought and saves; the first one marks the hint shown.
    void BuyStep();
    // Bought: its first step is in the player record's shown list.
    bool isShowed() const;
    // Records (or takes back) the purchase, saves, and adds the hint to (or takes it from)
    // the cursor over bought hints. Taking it back forgets every step.
    void isShowed(bool _showed);
    // Retired: in the player record's skip list.
    bool isSkip() const;
    void isSkip(bool _skip);
    // Not skipped and with a step still to buy: the only hints ever offered, so a hint half
    // bought stays on offer until its subject is done.
    bool IS_AVAILABLE() const { return !isSkip() && HAS_STEPS_LEFT(); }
    // Authoring: the id becomes the asset's name.
    void AutoSetID(const std::string& _assetName) { strID = _assetName; }
};

}  // namespace game
