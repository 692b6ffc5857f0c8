/*
 * Logs the finished game when the scene starts; EndGame then saves before it opens the end scene,
 * and a missing data manager skips only the save.
 */
#include "game/shell/MainCode_FinalFilm.hpp"

#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

void MainCode_FinalFilm::Start() {
    TheAnalyticsManager::LogFinishGame();
}

void MainCode_FinalFilm::EndGame() {
    if (TheDataManager* data = TheDataManager::GetInstance()) data->Save();
    if (TheUIManager* ui = TheUIManager::GetInstance())
        ui->SCENE_MANAGER.OpenScene(TheUIManager::MySceneManager::SCENE::TheEnd);
}

}  // namespace game
