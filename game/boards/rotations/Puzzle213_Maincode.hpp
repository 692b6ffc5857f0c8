#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/items/ThePartOfItemManager.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

class Puzzle213_Root;
class Puzzle213_Stone;

// The marble toy: once its items are in, each tap on a turntable turns it a quarter with the
// marbles it holds; solved when every marble sits in its cup.
class Puzzle213_Maincode : public engine::ComponentT<Puzzle213_Maincode, Password> {
  public:
    // What the toy needs before it turns (its crank).
    ThePartOfItemManager thisPartManager;
    std::vector<engine::Handle<Puzzle213_Stone>> LIST_STONE;
    bool isClockRotate = true;
    engine::Handle<engine::AudioClip> auTouch;
    // Shown once every item is in.
    engine::Handle<engine::GameObject> objRedCircle;

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle213_Maincode>& t);

  private:
    void UpdateRedCircle();
    void Turn(Puzzle213_Root& _root);

    // The table turning now: no other turns or catches until it stops, so a marble is never
    // taken from a table in mid-turn.
    engine::Handle<Puzzle213_Root> thisTurningRoot;
};

}  // namespace game
