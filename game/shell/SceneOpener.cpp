/*
 * Passes the authored scene to the UI manager's loader, or does nothing without a manager.
 */
#include "game/shell/SceneOpener.hpp"

namespace game {

void SceneOpener::Open() {
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->SCENE_MANAGER.OpenScene(eScene);
}

}  // namespace game
