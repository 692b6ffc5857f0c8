#include "game/boards/rotations/RotationBoard.hpp"

#include <cmath>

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
              const engine::Camera* _camera, const engine::Handle<engine::AudioClip>& _sound,
              float _tapStep) {
    const auto& input = _world.input();
    if (input.pointerDown() && _pressed != nullptr && _camera != nullptr) {
        _current = _pressed;
        _drag.Grab(_pressed, _camera);
        scenery::PlayClip(_sound);
    }
    if (input.pointerUp()) {
        if (engine::Transform* dial = _current.get()) {
            const engine::Vec2 at = input.pointerPosition();
            const float dx = at.x - _drag.vScreenPos.x - _drag.vMouseDeta.x;
            const float dy = at.y - _drag.vScreenPos.y - _drag.vMouseDeta.y;
            // A few pixels either way is still a tap.
            constexpr float kTapPixels = 12.0f;
            if (dx * dx + dy * dy < kTapPixels * kTapPixels)
                dial->setEulerZ(std::fmod(dial->eulerZ() + _tapStep + 360.0f, 360.0f));
        }
        _current = nullptr;
        return true;
    }
    if (input.pointerHeld() && !input.pointerDown())
        if (engine::Transform* dial = _current.get()) _drag.RotateObj(dial);
    return false;
}

}  // namespace game
