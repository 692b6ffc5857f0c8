#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/items/ThePartOfItemManager.hpp"
#include "game/puzzles/Password.hpp"
#include "game/scenery/PlayFilm.hpp"

namespace game {

// The dumbwaiter's motor: a press with a missing part chosen puts the part in; the press that
// supplies the last one starts the gears and the motor, and the scare film.
class Puzzle27_Maincode : public engine::ComponentT<Puzzle27_Maincode, Password> {
  public:
    ThePartOfItemManager thisManager;
    engine::Handle<engine::Transform> thisYellowGear;
    engine::Handle<engine::Transform> thisBrowGear;
    engine::Handle<engine::Transform> thisGrayGear;
    engine::Vec3 vYellowEuler;
    engine::Vec3 vBrowEuler;
    engine::Vec3 vGrayEuler;
    bool isRotate = false;
    engine::Handle<PlayFilm> thisJumpScareFilm;
    engine::Handle<engine::AudioClip> auMotorRun;

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle27_Maincode>& t);

  protected:
    void OnCreate() override;

  private:
    void TurnGears();
};

}  // namespace game
