#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/lines/StrokePuzzle.hpp"
#include "game/puzzles/DrawLineRenderder.hpp"

namespace game {

// A door opened by drawing without lifting the finger: the stroke must touch exactly the
// right points in the right order. Every object under the finger counts, so only the points
// carry colliders; a point touched again is already in the stroke and changes nothing. For a
// player who cannot drag, taps on the points one after another draw the same stroke; a tap
// beside them, or on a point already drawn, starts again.
class DoorPuzzle1To111 : public engine::ComponentT<DoorPuzzle1To111, StrokePuzzle> {
  public:
    engine::Handle<DrawLineRenderder> thisLine;
    // Touched by the stroke in progress, in order.
    std::vector<engine::Handle<engine::Transform>> LIST_POINTS;
    std::vector<engine::Handle<engine::Transform>> LIST_CORRECT_POINTS;
    engine::Vec2 vInputPos;
    engine::Handle<engine::AudioClip> auTouchOn;
    // The points drawn when the finger went down.
    std::size_t iPointsAtPress = 0;

    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<DoorPuzzle1To111>& t);

  protected:
    // A door solved in an earlier run, or skipped, shows the right stroke.
    void SetUp() override;
    void SetFinish() override;
    void StrokeBegan() override;
    void StrokeOver(engine::GameObject* _under) override;
    void StrokeEnded() override;

  private:
    void ShowSolvedStroke();
};

}  // namespace game
