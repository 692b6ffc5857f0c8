#include "game/promotion/TheTrivokPromotionUI.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void TheTrivokPromotionUI::Awake() {
    subscriptions.Add(TheTrivokPromotionManager::OnUpdateGameinfoList.Subscribe(
        {this, &TheTrivokPromotionUI::UpdateTrackUI}));
}

void TheTrivokPromotionUI::Start() {
    UpdateTrackUI();
}

void TheTrivokPromotionUI::OnDestroy() {
    subscriptions.Clear();
}

void TheTrivokPromotionUI::OnEnable() {
    // A panel hidden halfway through its rows finishes them when it shows again.
    if (ListTrackUI.size() < RowsWanted()) building = StartRoutine(BuildRows());
}

void TheTrivokPromotionUI::UpdateTrackUI() {
    StopRoutine(building);
    for (const engine::Handle<TrackUI>& row : ListTrackUI) {
        if (TrackUI* r = row.get()) engine::Destroy(r->gameObject());
    }
    ListTrackUI.clear();
    if (engine::GameObject* sample = objTrackUISample.get()) sample->setActive(false);
    if (gameObject().activeInHierarchy()) {
        building = StartRoutine(BuildRows());
    } else {
        while (AddRow()) {
        }
    }
    ShowEmpty();
}

std::size_t TheTrivokPromotionUI::RowsWanted() const {
    const TheTrivokPromotionManager* manager = TheTrivokPromotionManager::Instance();
    if (manager == nullptr) return 0;
    return std::min(manager->thisPlatformInfo.GetList().size(), kMaxRows);
}

bool TheTrivokPromotionUI::AddRow() {
    const TheTrivokPromotionManager* manager = TheTrivokPromotionManager::Instance();
    engine::GameObject* sample = objTrackUISample.get();
    engine::Transform* group = tranGroup.get();
    const std::size_t index = ListTrackUI.size();
    if (manager == nullptr || sample == nullptr || group == nullptr || index >= RowsWanted())
        return false;
    engine::GameObject* clone = world().instantiate(*sample, &group->gameObject());
    if (clone == nullptr) return false;
    clone->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* rect = clone->getComponent<engine::RectTransform>())
        rect->anchoredPosition.y -= fRowSpacing * static_cast<float>(index);
    clone->setActive(true);
    TrackUI* row = clone->getComponent<TrackUI>();
    if (row == nullptr) {
        engine::Destroy(*clone);
        return false;
    }
    row->GAME_INFO(manager->thisPlatformInfo.GetList()[index]);
    ListTrackUI.emplace_back(row);
    return true;
}

engine::Routine TheTrivokPromotionUI::BuildRows() {
    for (;;) {
        for (std::size_t i = 0; i < kRowsPerFrame; ++i) {
            if (!AddRow()) {
                ShowEmpty();
                co_return;
            }
        }
        ShowEmpty();
        co_await engine::NextFrame{};
    }
}

void TheTrivokPromotionUI::ShowEmpty() {
    if (engine::GameObject* empty = objEmpty.get()) empty->setActive(ListTrackUI.empty());
}

}  // namespace game
