#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// How to play; its pages and their buttons are authored in the scene. Every showing starts
// on the first page, wherever the last one was closed.
class Tutorial : public engine::ComponentT<Tutorial, Popup> {
  public:
    std::vector<engine::Handle<engine::GameObject>> ListPages;

    void OnEnable() override;
};

}  // namespace game
