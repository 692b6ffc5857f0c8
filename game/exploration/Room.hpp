#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/PasswordBase.hpp"

namespace game {

class Character;

// A part of the house with its own camera, shown one at a time. Its root object is active
// exactly while it is the current room.
class Room : public engine::ComponentT<Room> {
  public:
    // Fades through black only between two rooms that both have it.
    bool isRequireFaceEff = false;
    engine::Handle<engine::GameObject> thisObj;
    engine::Handle<Character> thisCharacter;
    engine::Handle<engine::Camera> thisRoomCamera;
    // Its place in the room manager's list; set when the manager is created.
    int iIndex = 0;
    engine::Handle<engine::AudioClip> auActive;

    bool IS_ACTIVE() const;
    // Activation places the character, makes it the current one, posts `loaded`, plays the
    // room's clip and shows the room; deactivation remembers the character's position and
    // hides the room.
    void IS_ACTIVE(bool _active);
    Character* CHARACTER() const;

    static void Reflect(engine::TypeBuilder<Room>& t);
};

// The close-up view of a puzzle or lock. Never stored as the current room.
class PuzzleRoom : public engine::ComponentT<PuzzleRoom, Room> {
  public:
    // The puzzle on the same object; none for story views.
    engine::Handle<PasswordBase> _password;

    PasswordBase* thisPassword() const { return _password.get(); }
    // Authoring: takes the puzzle of its own object and hands it the room's camera. Returns
    // false (and logs) when there is none.
    bool AutoGetPassword();

    static void Reflect(engine::TypeBuilder<PuzzleRoom>& t);
};

}  // namespace game
