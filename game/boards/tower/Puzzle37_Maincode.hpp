#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

class Puzzle37_Gem;
class Puzzle37_Tower;

// Gems stacked on spindles: lift a top gem, drop it on an empty spindle or on a larger gem.
// Solved when the final spindle holds all six.
class Puzzle37_Maincode : public engine::ComponentT<Puzzle37_Maincode, Password> {
  public:
    engine::Handle<Puzzle37_Tower> thisFinalTower;
    engine::Handle<Puzzle37_Gem> thisCurrentGem;
    engine::Handle<Puzzle37_Tower> thisCurrentTower;
    // Marks the lifted gem.
    engine::Handle<engine::GameObject> objLight;
    engine::Handle<engine::AudioClip> auTouchGem;
    engine::Handle<engine::AudioClip> auTouchTower;
    engine::Handle<engine::AudioClip> auMoveCard;

    void ResetLight();

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle37_Maincode>& t);

  private:
    void Press();
    void Release();
    // A solved tower shows its full stack after a restart.
    void StackOnFinalTower();
};

}  // namespace game
