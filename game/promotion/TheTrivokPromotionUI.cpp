/*
 * Rebuilds the visible list from the manager's current games by cloning a template row for each.
 * Awake subscribes before Start makes the first build, so a feed read before Start is picked up
 * there and a later one through the event. A rebuild destroys the old rows, clones new ones under
 * the group, hands each its game, hides the template and then settles the empty notice.
 */
#include "game/promotion/TheTrivokPromotionUI.hpp"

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

void TheTrivokPromotionUI::UpdateTrackUI() {
    const TheTrivokPromotionManager* manager = TheTrivokPromotionManager::Instance();
    if (manager == nullptr) {
        // Without a manager the existing rows stay, and only the notice is brought up to date.
        ShowEmpty();
        return;
    }
    for (const engine::Handle<TrackUI>& row : ListTrackUI) {
        if (TrackUI* r = row.get()) engine::Destroy(r->gameObject());
    }
    ListTrackUI.clear();
    engine::GameObject* sample = objTrackUISample.get();
    engine::Transform* group = tranGroup.get();
    if (sample != nullptr && group != nullptr) {
        for (const TheTrivokPromotionManager::GameInfo& game :
             manager->thisPlatformInfo.GetList()) {
            engine::GameObject* clone = world().instantiate(*sample, &group->gameObject());
            if (clone == nullptr) continue;
            clone->transform().setLocalScale({1.0f, 1.0f, 1.0f});
            // The offset counts the rows kept so far, so a failed clone leaves no gap. With a
            // spacing of 80 the first row stays at the template's place, the second stands 80
            // lower and the third 160.
            if (auto* rect = clone->getComponent<engine::RectTransform>())
                rect->anchoredPosition.y -= fRowSpacing * static_cast<float>(ListTrackUI.size());
            // The template is hidden at the end of each rebuild, so a clone has to be switched on
            // explicitly.
            clone->setActive(true);
            if (TrackUI* row = clone->getComponent<TrackUI>()) {
                row->GAME_INFO(game);
                ListTrackUI.emplace_back(row);
            }
        }
    }
    if (sample != nullptr) sample->setActive(false);
    ShowEmpty();
}

void TheTrivokPromotionUI::ShowEmpty() {
    if (engine::GameObject* empty = objEmpty.get()) empty->setActive(ListTrackUI.empty());
}

}  // namespace game
