#include "game/scenery/PictureStory1.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/scenery/PlayFilm.hpp"

namespace game {

void PictureStory1::Awake() {
    thisStoryData.Start();
}

void PictureStory1::OnEnable() {
    SetInit();
}

void PictureStory1::ShowLine(const std::string& _line) {
    if (engine::Text* text = txtContent.get()) text->text = _line;
}

void PictureStory1::SetInit() {
    ShowLine(thisStoryData.GetText(0));
}

void PictureStory1::Update() {
    const engine::Input& input = world().input();
    if (!input.pointerUp() || !objButtonNext) return;
    const engine::GameObject* under =
        thisRaycastClicker.GetObjCollider(thisCamera.get(), input.pointerPosition());
    // The tap counts only if the collider under the release point belongs to the button itself; a
    // release anywhere else is ignored.
    if (under == nullptr || under != objButtonNext.get()) return;
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
    ShowLine(thisStoryData.GetNextIntroText());
    // Asked after the advance, so the tap that completes the story also ends it, with no extra tap
    // needed.
    if (thisStoryData.isComplete()) SetFinish();
}

void PictureStory1::SetFinish() {
    LoadPreviousRoom();
}

void PictureStory1::LoadPreviousRoom() {
    TheRoomManager* rooms = TheRoomManager::GetInstance();
    // With no room manager or no previous room, the player stays at the picture.
    if (rooms != nullptr && rooms->PREVIOUS_ROOM() != nullptr) rooms->Load(rooms->PREVIOUS_ROOM());
}

void PictureStory1::Reflect(engine::TypeBuilder<PictureStory1>& t) {
    t.field("thisCamera", &PictureStory1::thisCamera)
        .field("thisStoryData", &PictureStory1::thisStoryData)
        .field("txtContent", &PictureStory1::txtContent)
        .field("objButtonNext", &PictureStory1::objButtonNext);
}

void PictureStory2_Lorento::SetInit() {
    PictureStory1::SetInit();
    // SetFinish hides the board, so it has to be shown again each time the picture is enabled.
    if (engine::GameObject* board = objBoardText.get()) board->setActive(true);
}

// Does not call the base version, which would load the previous room instead of leaving the player
// here for the film.
void PictureStory2_Lorento::SetFinish() {
    if (engine::GameObject* board = objBoardText.get()) board->setActive(false);
    if (PlayFilm* film = thisPlayFilm.get()) film->Play();
}

void PictureStory2_Lorento::Reflect(engine::TypeBuilder<PictureStory2_Lorento>& t) {
    t.field("thisPlayFilm", &PictureStory2_Lorento::thisPlayFilm)
        .field("objBoardText", &PictureStory2_Lorento::objBoardText);
}

}  // namespace game
