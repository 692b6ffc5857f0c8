#pragma once

#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/asset_types.hpp"
#include "game/puzzles/RotateObj.hpp"
#include "game/puzzles/RotateObjWithDrag.hpp"

namespace engine {
class World;
}

namespace game {

// What the rotation puzzles share.
using PieceList = std::vector<engine::Handle<engine::Transform>>;

// The piece whose object was picked, or none: a press beside the pieces moves nothing.
engine::Transform* PieceOf(const PieceList& _pieces, const engine::GameObject* _picked);

// Tiles turned a step per tap: each at a random step of the turner, or upright when the
// board is already solved (a solved board keeps its picture whole after a restart).
void LayTiles(const RotateObj& _turner, const PieceList& _tiles, bool _solved);
// Every tile's whole-degree angle is below _limit (1: exactly upright).
bool EveryTileBelow(const PieceList& _tiles, int _limit);

// A win check asked for while a tile is still turning waits until it stands: Defer in the
// check says whether to wait, Due after each frame's turn says when to check again.
class StillCheck {
  public:
    bool Defer(const RotateObj& _turner) {
        isWaiting = _turner.isAllowRotate;
        return isWaiting;
    }
    bool Due(const RotateObj& _turner) {
        if (!isWaiting || _turner.isAllowRotate) return false;
        isWaiting = false;
        return true;
    }

  private:
    bool isWaiting = false;
};

// Dials turned by dragging, one frame of the pointer: a press on _pressed (a dial, or none)
// grabs it through _camera and plays _sound; while held the grabbed dial follows the finger;
// a release lets it go. True on the frame of a release. For a player who cannot drag, a
// release where the press began turns the dial by _tapStep degrees (anticlockwise if positive).
bool DragDial(engine::World& _world, RotateObjWithDrag& _drag,
              engine::Handle<engine::Transform>& _current, engine::Transform* _pressed,
              const engine::Camera* _camera, const engine::Handle<engine::AudioClip>& _sound,
              float _tapStep);

}  // namespace game
