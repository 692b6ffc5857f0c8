#include "game/scenery/ItemParts.hpp"

#include "engine/scene/reflect.hpp"
#include "game/exploration/TapRemark.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

namespace {
void OpenScene(TheUIManager::MySceneManager::SCENE _scene) {
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->SCENE_MANAGER.OpenScene(_scene);
}
}  // namespace

void Item313::Init() {
    if (Closet* finished = thisFinalState.get()) finished->Open(isComplete());
}

void Item313::FinishCollection() {
    Closet* finished = thisFinalState.get();
    if (finished == nullptr) return;
    if (finished->isOpening()) TapRemark::SayDone(gameObject());
    finished->Open(true);
}

void Item313::Reflect(engine::TypeBuilder<Item313>& t) {
    t.field("thisFinalState", &Item313::thisFinalState);
}

void OldTemple::TouchMe() {
    ItemPartManager::TouchMe();
    // The scene manager drops the second request while the first load runs.
    if (isComplete()) FinishCollection();
}

void OldTemple::FinishCollection() {
    OpenScene(TheUIManager::MySceneManager::SCENE::FinalFilm);
}

// The story scene ends in the game's full reset, so it goes through the loading screen like
// every other scene change.
void LoadFilmScene::OnTap() {
    OpenScene(TheUIManager::MySceneManager::SCENE::Story);
}

}  // namespace game
