/*
 * Registers three scenery keys that search the world on each call and build their json from the
 * components found, keeping no state between calls. Films and gate locks report in the order in
 * which they are found, while closets are keyed by their id.
 */
#include "game/registry/StateKeys.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/driver/state_keys.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/scenery/Closet.hpp"
#include "game/scenery/MainGate.hpp"
#include "game/scenery/PlayFilm.hpp"

namespace game {

void AddSceneryStateKeys(engine::StateKeys& _keys) {
    using nlohmann::json;
    // Each lambda keeps its own copy, since they outlive this function. The check separates null,
    // no gameplay scene, from an empty result, a scene with nothing to report.
    const auto inHouse = [] { return MainCode_Gameplay::GetInstance() != nullptr; };
    _keys.add("closets", [inHouse](engine::World& world) -> json {
        if (!inHouse()) return nullptr;
        json out = json::object();
        for (const Closet* closet : world.findObjectsOfType<Closet>(true))
            if (!closet->strID.empty()) out[closet->strID] = closet->isOpening();
        return out;
    });
    _keys.add("films", [inHouse](engine::World& world) -> json {
        if (!inHouse()) return nullptr;
        json out = json::array();
        for (const PlayFilm* film : world.findObjectsOfType<PlayFilm>(true))
            if (film->isComplete) out.push_back(film->gameObject().name());
        return out;
    });
    _keys.add("gate_locks", [inHouse](engine::World& world) -> json {
        if (!inHouse()) return nullptr;
        json out = json::array();
        for (const MainGate* gate : world.findObjectsOfType<MainGate>(true)) {
            // Keys and locks pair by index up to the shorter array: with three keys and two locks,
            // the third key is not listed.
            for (std::size_t i = 0; i < gate->ArrayKeyData.size() && i < gate->ArrayLock.size();
                 ++i) {
                const CollectionItemData* key = gate->ArrayKeyData[i].get();
                const Closet* lock = gate->ArrayLock[i].get();
                // The lock's look decides, not the key's used flag, so a used key can be absent
                // until the gate's delayed UpdateLockState has opened its lock.
                if (key != nullptr && lock != nullptr && lock->isOpening())
                    out.push_back(key->strId);
            }
        }
        return out;
    });
}

}  // namespace game
