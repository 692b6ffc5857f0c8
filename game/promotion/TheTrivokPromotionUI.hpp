#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "game/core/EventChannel.hpp"
#include "game/promotion/TrackUI.hpp"

namespace game {

// The list panel of the maker's other games: one row per game of the feed, rebuilt whole on
// every new feed.
class TheTrivokPromotionUI : public engine::ComponentT<TheTrivokPromotionUI> {
  public:
    engine::Handle<engine::GameObject> objTrackUISample;
    engine::Handle<engine::Transform> tranGroup;
    std::vector<engine::Handle<TrackUI>> ListTrackUI;
    // Shown only while the list has no rows, so an empty panel still says why.
    engine::Handle<engine::GameObject> objEmpty;
    // Each row stands this many pixels below the one before, from where the template stands.
    float fRowSpacing = 0.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateTrackUI();

  private:
    void ShowEmpty();
    Subscriptions subscriptions;
};

}  // namespace game
