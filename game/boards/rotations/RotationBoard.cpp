/*
 * Holds the helpers the rotation boards share: finding the pressed piece, laying out and checking
 * tiles, and running a drag. They keep no state; the caller owns the lists, the turner and the
 * handle of the dial in hand.
 */
#include "game/boards/rotations/RotationBoard.hpp"

#include "engine/core/world.hpp"
#include "game/puzzles/PuzzleAngles.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

engine::Transform* PieceOf(const PieceList& _pieces, const engine::GameObject* _picked) {
    if (_picked == nullptr) return nullptr;
    for (const auto& piece : _pieces)
        if (piece && &piece->gameObject() == _picked) return piece.get();
    return nullptr;
}

void LayTiles(const RotateObj& _turner, const PieceList& _tiles, bool _solved) {
    for (const auto& tile : _tiles) {
        engine::Transform* tran = tile.get();
        if (tran == nullptr) continue;
        if (_solved)
            tran->setEulerZ(0.0f);
        else
            _turner.SetRandomZAngle(tran);
    }
}

// An empty list passes, as no tile is there to fail.
bool EveryTileBelow(const PieceList& _tiles, int _limit) {
    for (const auto& tile : _tiles)
        if (AngleZ360(tile.get()) >= _limit) return false;
    return true;
}

bool DragDial(engine::World& _world, RotateObjWithDrag& _drag,
              engine::Handle<engine::Transform>& _current, engine::Transform* _pressed,
              const engine::Camera* _camera, const engine::Handle<engine::AudioClip>& _sound) {
    const auto& input = _world.input();
    if (input.pointerDown() && _pressed != nullptr && _camera != nullptr) {
        _current = _pressed;
        _drag.Grab(_pressed, _camera);
        scenery::PlayClip(_sound);
    }
    // Tested after the press, so a press and release in one frame grab and let go at once. It
    // returns true even when no dial was held.
    if (input.pointerUp()) {
        _current = nullptr;
        return true;
    }
    // The frame of the press only grabs; turning starts on the next one.
    if (input.pointerHeld() && !input.pointerDown())
        if (engine::Transform* dial = _current.get()) _drag.RotateObj(dial);
    return false;
}

}  // namespace game
