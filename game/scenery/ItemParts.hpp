#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/ItemPartManager.hpp"
#include "game/scenery/Closet.hpp"

namespace game {

// A thing mended from parts (the hall clock takes its two hands): it shows its finished
// closet once every part is in, also at start after an earlier run.
class Item313 : public engine::ComponentT<Item313, ItemPartManager> {
  public:
    // Open = finished.
    engine::Handle<Closet> thisFinalState;

    void Init() override;
    void FinishCollection() override;

    static void Reflect(engine::TypeBuilder<Item313>& t);
};

// The altar: the touch that lays down the last relic ends the game with the final film.
class OldTemple : public engine::ComponentT<OldTemple, ItemPartManager> {
  public:
    void TouchMe() override;
    void FinishCollection() override;
};

// Leaves the house for the story scene when tapped, whatever lies over it on screen.
class LoadFilmScene : public engine::ComponentT<LoadFilmScene> {
  public:
    void OnTap() override;
};

}  // namespace game
