#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/sockets/Puzzle210_Bar.hpp"
#include "game/boards/sockets/Puzzle210_Maincode.hpp"
#include "game/boards/sockets/Puzzle210_Stick.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// The music box's chimes. Once its gem windows are solved, the switch sends the strikers
// along the bars, each sounding the note its bar stands on; with every bar on its own note
// the whole melody plays and the drawer opens. A wrong melody is just heard.
class Puzzle210_Room : public engine::ComponentT<Puzzle210_Room, Password> {
  public:
    engine::Handle<engine::AudioClip> auBellMusic;
    // Note k sounds for bar position k.
    std::vector<engine::Handle<engine::AudioClip>> LIST_AUDIO_BELL;
    // In playing order.
    std::vector<engine::Handle<Puzzle210_Bar>> LIST_BAR;
    // Parallel to LIST_BAR.
    std::vector<engine::Handle<Puzzle210_Stick>> LIST_STICK;
    engine::Handle<Puzzle210_Maincode> thisPuzzle210;
    engine::Handle<engine::GameObject> objSwitch;
    engine::Handle<engine::Animator> aniSwitch;
    engine::Handle<engine::GameObject> objMainCabinet;
    bool isPlaying = false;

    void PlayBell(int _index);

    void SetUp() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void CheckFinish() override;
    // Also after a skip: the drawer stands open.
    void SetFinish() override;
    // Stops a run and every pending step; no sound.
    void ResetPuzzle() override;

    static void Reflect(engine::TypeBuilder<Puzzle210_Room>& t);

  private:
    void StartStrikers();
    engine::Routine StrikerRun();

    engine::RoutineHandle run;
};

}  // namespace game
