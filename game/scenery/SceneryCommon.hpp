#pragma once

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"

namespace engine {
class GameObject;
}

namespace game {

class Room;

// Small things every piece of furniture needs from the gameplay screen and the managers.
// Each quietly does nothing while its manager is missing.
namespace scenery {

// The gameplay controller exists and its first second is over: from now on changes are the
// player's, so they sound and are stored.
bool IsSettled();
// The clip at volume 1 on the effects player; nothing for a missing clip.
void PlayClip(const engine::Handle<engine::AudioClip>& _clip);
// The "It's locked." note on the board.
void ShowLocked();
// Why a tap on the object did not do its main thing: its own remark, else `_fallback`.
void SayWhyNot(const engine::GameObject& _object, const char* _fallback = nullptr);
// Moves the player to a room; nothing for none.
void LoadRoom(Room* _room);

}  // namespace scenery
}  // namespace game
