/*
 * Shows and hides one room and carries its character's position from visit to visit. The two
 * directions work as a pair on the player record: leaving writes the position under iIndex and
 * entering reads it back, so iIndex must be set before either runs. A puzzle view adds an
 * authoring step that ties its puzzle to the room's camera.
 */
#include "game/exploration/Room.hpp"

#include <spdlog/spdlog.h>

#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"

namespace game {

// False also when the root itself is on but a parent object is off.
bool Room::IS_ACTIVE() const {
    const engine::GameObject* root = thisObj.get();
    return root != nullptr && root->activeInHierarchy();
}

void Room::IS_ACTIVE(bool _active) {
    TheDataManager* data = TheDataManager::GetInstance();
    Character* character = thisCharacter.get();
    if (_active) {
        if (character != nullptr && data != nullptr) {
            // With no position stored for this room the character stays where it stands; a stored
            // one is passed through WithinLimits before use.
            if (auto stored = data->PLAYER_DATA.thisRoomChacterPos.GetCharacterPos(iIndex))
                character->vPOS(character->WithinLimits(stored->vCharacterPos));
        }
        if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance())
            gameplay->CURRENT_CHARACTER(character);
        // Listeners run before the root is switched on below, with the character already placed
        // and made current.
        TheEventManager::PostRoomEvent(TheEventManager::ROOM_EVENTS::loaded, this);
        if (auActive) {
            if (TheAudioManager* audio = TheAudioManager::GetInstance())
                audio->SOUND.PlayOneShot(auActive, 1.0f);
        }
        if (engine::GameObject* root = thisObj.get()) root->setActive(true);
    } else {
        if (character != nullptr && data != nullptr)
            data->PLAYER_DATA.thisRoomChacterPos.SetCharacterPos(iIndex, character->vPOS());
        if (engine::GameObject* root = thisObj.get()) root->setActive(false);
    }
}

Character* Room::CHARACTER() const {
    return thisCharacter.get();
}

void Room::Reflect(engine::TypeBuilder<Room>& t) {
    t.field("isRequireFaceEff", &Room::isRequireFaceEff)
        .field("thisObj", &Room::thisObj)
        .field("thisCharacter", &Room::thisCharacter)
        .field("thisRoomCamera", &Room::thisRoomCamera)
        .field("iIndex", &Room::iIndex)
        .field("auActive", &Room::auActive)
        .note(HouseRule::room());
}

bool PuzzleRoom::AutoGetPassword() {
    PasswordBase* password = getComponent<PasswordBase>();
    // Stored before the check, so a missing puzzle clears the old handle.
    _password = password;
    if (password == nullptr) {
        TheDataManager::DebugLog(name() + ": Password is null!");
        spdlog::info("{}: Password is null!", name());
        return false;
    }
    password->AddCamera(thisRoomCamera.get());
    return true;
}

void PuzzleRoom::Reflect(engine::TypeBuilder<PuzzleRoom>& t) {
    t.field("_password", &PuzzleRoom::_password).note(HouseRule::view());
}

}  // namespace game
