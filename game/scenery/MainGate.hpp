#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/RaycastClicker.hpp"
#include "game/scenery/Closet.hpp"

namespace game {

// The house's gate with a lock per key. In its close-up a key is used by tapping the gate
// with it chosen, in any order; once every key is in, a touch opens the gate and the next
// leaves the house for the final film.
class MainGate : public engine::ComponentT<MainGate, Item> {
  public:
    RaycastClicker thisRaycastClicker;
    std::vector<engine::Handle<CollectionItemData>> ArrayKeyData;
    // Lock i is open once key i has been used.
    std::vector<engine::Handle<Closet>> ArrayLock;
    engine::Handle<Closet> thisMainGate;
    engine::Handle<engine::AudioClip> auUnlock;
    engine::Handle<engine::AudioClip> auOpenDoor;
    engine::Handle<engine::AudioClip> auHorrorSound;

    // Every key used (true without keys).
    bool isFinish() const;
    void UpdateLockState();

    void Start() override;
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<MainGate>& t);
};

}  // namespace game
