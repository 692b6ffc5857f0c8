#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/scene/assets.hpp"

namespace game {

// One hint: a picture that tells the player what to do next. A data asset shared by the
// rooms, items and puzzles that point to it. Whether it has been shown or skipped lives in
// the player record, keyed by strID. This is its data only; the hint manager owns the rest.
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
};

}  // namespace game
