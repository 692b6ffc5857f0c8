#pragma once

#include "engine/core/component.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

// Lets a scene's buttons and films reach the popup manager, which lives in another scene:
// bind a click or a film signal to Show.
class PopupOpener : public engine::ComponentT<PopupOpener> {
  public:
    TheUIManager::POP_UP ePopup = TheUIManager::POP_UP::setting;

    void Show();
};

}  // namespace game
