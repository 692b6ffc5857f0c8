#pragma once

#include "engine/core/component.hpp"

namespace game {

// The final film's scene; the film's end is bound to EndGame in the scene.
class MainCode_FinalFilm : public engine::ComponentT<MainCode_FinalFilm> {
  public:
    // Reports that the game has been played to its end.
    void Start() override;
    // Saves and opens the end scene.
    void EndGame();
};

}  // namespace game
