#include "game/shell/RegisterShellParts.hpp"

#include "engine/scene/reflect.hpp"
#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/shell/BackgroundImageManager.hpp"
#include "game/shell/CameraSize.hpp"
#include "game/shell/CaptionLine.hpp"
#include "game/shell/SafeAreaFitter.hpp"

namespace game {

void RegisterShellScreenTypes(engine::TypeRegistry& r) {
    // analytics
    r.component<TheAnalyticsManager>(
        "TheAnalyticsManager", [](engine::TypeBuilder<TheAnalyticsManager>& t) {
            t.field("strCollectorURL", &TheAnalyticsManager::strCollectorURL);
        });

    r.component<CaptionLine>("CaptionLine");

    // --- screen fitting ---
    r.component<SafeAreaFitter>("SafeAreaFitter", [](engine::TypeBuilder<SafeAreaFitter>& t) {
        t.note(HouseRule::inert("keeps a panel inside the safe area"));
    });
    r.component<CameraSize>("CameraSize", [](engine::TypeBuilder<CameraSize>& t) {
        t.note(HouseRule::inert("fits a camera to the screen"));
    });
    r.component<FollowCameraSize>("FollowCameraSize", [](engine::TypeBuilder<FollowCameraSize>& t) {
        t.note(HouseRule::inert("scales a canvas as its camera"));
    });
    r.component<BackgroundImageManager>(
        "BackgroundImageManager", [](engine::TypeBuilder<BackgroundImageManager>& t) {
            t.field("imaBackground", &BackgroundImageManager::imaBackground)
                .field("sprBG_phone21", &BackgroundImageManager::sprBG_phone21)
                .field("sprBG_phone16", &BackgroundImageManager::sprBG_phone16)
                .field("sprBG_tablet", &BackgroundImageManager::sprBG_tablet);
        });
}

}  // namespace game
