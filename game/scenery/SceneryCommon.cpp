#include "game/scenery/SceneryCommon.hpp"

#include "game/audio/TheAudioManager.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/exploration/TapRemark.hpp"
#include "game/exploration/TheRoomManager.hpp"

namespace game::scenery {

bool IsSettled() {
    const MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    // The null test comes first, so before the gameplay screen exists the answer is false.
    return gameplay != nullptr && gameplay->thisCountTime.isInGame;
}

void PlayClip(const engine::Handle<engine::AudioClip>& _clip) {
    if (!_clip) return;
    if (TheAudioManager* audio = TheAudioManager::GetInstance())
        audio->SOUND.PlayOneShot(_clip, 1.0f);
}

void ShowLocked() {
    if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance())
        gameplay->thisNoteText.ShowCabinLocked();
}

void SayWhyNot(const engine::GameObject& _object, const char* _fallback) {
    TapRemark::Say(_object, _fallback != nullptr ? std::string(_fallback)
                                                 : MainCode_Gameplay::NoteText::LockedNote());
}

void LoadRoom(Room* _room) {
    if (_room == nullptr) return;
    if (TheRoomManager* rooms = TheRoomManager::GetInstance()) rooms->Load(_room);
}

}  // namespace game::scenery
