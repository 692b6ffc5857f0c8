#pragma once

#include "game/shell/Popup.hpp"

namespace game {

// How to play; its pages and their buttons are authored in the scene.
class Tutorial : public engine::ComponentT<Tutorial, Popup> {};

}  // namespace game
