/*
 * Adds one key that walks the promotion panels and gathers the names of their visible rows. The
 * list is rebuilt on each call and is an empty array, not null, when no row shows.
 */
#include "game/registry/StateKeys.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/driver/state_keys.hpp"
#include "game/promotion/TheTrivokPromotionUI.hpp"

namespace game {

void AddPromotionStateKeys(engine::StateKeys& _keys) {
    _keys.add("promotion", [](engine::World& _world) -> nlohmann::json {
        std::vector<std::string> names;
        for (const TheTrivokPromotionUI* panel : _world.findObjectsOfType<TheTrivokPromotionUI>()) {
            for (const engine::Handle<TrackUI>& row : panel->ListTrackUI) {
                const TrackUI* r = row.get();
                // A row that is itself switched on still drops out when one of its parents is
                // hidden.
                if (r != nullptr && r->gameObject().activeInHierarchy())
                    names.push_back(r->GAME_INFO().name);
            }
        }
        return names;
    });
}

}  // namespace game
