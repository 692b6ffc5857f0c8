#pragma once

// The taps a player who has read the filled card rack gives the open card lock.

#include <optional>
#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "game/scenery/PassCard.hpp"

namespace scenerytest {

// Each card tapped on until it shows its answer; none when a card never shows it.
inline std::optional<std::string> TapsToOpen(game::PassCard& lock) {
    std::string taps;
    for (std::size_t i = 0; i < lock.ListCardButton.size(); ++i) {
        auto face = lock.ListCardButton[i]->getComponent<engine::SpriteRenderer>()->sprite;
        int turns = 0;
        for (; face != lock.ListCorrectSprite[i] && turns < 4; ++turns)
            face = lock.thisSpriteCardManager.GetNext(face);
        if (turns == 4) return std::nullopt;
        for (int t = 0; t < turns; ++t)
            taps += "tap /Rooms/p_cards/" + lock.ListCardButton[i]->name() + "\n";
    }
    return taps;
}

}  // namespace scenerytest
