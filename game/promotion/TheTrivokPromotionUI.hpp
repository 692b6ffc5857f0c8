#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "game/core/EventChannel.hpp"
#include "game/promotion/TrackUI.hpp"

namespace game {

// The list panel of the maker's other games: one row per game of the feed, rebuilt whole on
// every new feed. A feed of thousands shows its first kMaxRows, built a few rows a frame;
// each row fetches its own icon, so the icons asked for are capped with them.
class TheTrivokPromotionUI : public engine::ComponentT<TheTrivokPromotionUI> {
  public:
    engine::Handle<engine::GameObject> objTrackUISample;
    engine::Handle<engine::Transform> tranGroup;
    std::vector<engine::Handle<TrackUI>> ListTrackUI;
    // Shown only while the list has no rows, so an empty panel still says why.
    engine::Handle<engine::GameObject> objEmpty;
    // Each row stands this many pixels below the one before, from where the template stands.
    float fRowSpacing = 0.0f;

    static constexpr std::size_t kMaxRows = 50;
    static constexpr std::size_t kRowsPerFrame = 10;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateTrackUI();

  private:
    // The rows the feed asks for: its games, up to kMaxRows.
    std::size_t RowsWanted() const;
    // The next row; false when every wanted row is there.
    bool AddRow();
    engine::Routine BuildRows();
    void ShowEmpty();
    engine::RoutineHandle building;
    Subscriptions subscriptions;
};

}  // namespace game
