/*
 * Describes the promotion types to the engine's registry, pairing each field name with a member
 * pointer. Plain data goes in as records, while the manager, the panel and the row go in as
 * components that also carry an inert note. The names are string literals of their own, so
 * renaming a C++ member does not change the name it is registered under.
 */
#include "game/promotion/RegisterPromotionTypes.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/promotion/TheTrivokPromotionManager.hpp"
#include "game/promotion/TheTrivokPromotionUI.hpp"
#include "game/promotion/TrackUI.hpp"

namespace game {

void RegisterPromotionTypes(engine::TypeRegistry& r) {
    using Manager = TheTrivokPromotionManager;
    r.record<Manager::GameInfo>("TheTrivokPromotionManager::GameInfo", [](auto& t) {
        t.field("name", &Manager::GameInfo::name)
            .field("icon", &Manager::GameInfo::icon)
            .field("download", &Manager::GameInfo::download)
            .field("des", &Manager::GameInfo::des);
    });
    r.record<Manager::PlatformInfo>("TheTrivokPromotionManager::PlatformInfo", [](auto& t) {
        t.field("android", &Manager::PlatformInfo::android)
            .field("ios", &Manager::PlatformInfo::ios);
    });
    // Registered without fields, since JsonToFile holds no data and works out its path on demand.
    r.record<Manager::JsonToFile>("TheTrivokPromotionManager::JsonToFile", [](auto&) {});
    // Only the authored address is listed; the games read and the resolved url are filled in at
    // run time.
    r.component<Manager>("TheTrivokPromotionManager", [](engine::TypeBuilder<Manager>& t) {
        t.field("strJsonURL", &Manager::strJsonURL)
            .note(HouseRule::inert("the list of the maker's other games"));
    });
    // ListTrackUI is not a registered field: UpdateTrackUI fills it with the rows it clones.
    r.component<TheTrivokPromotionUI>(
        "TheTrivokPromotionUI", [](engine::TypeBuilder<TheTrivokPromotionUI>& t) {
            t.field("objTrackUISample", &TheTrivokPromotionUI::objTrackUISample)
                .field("tranGroup", &TheTrivokPromotionUI::tranGroup)
                .field("fRowSpacing", &TheTrivokPromotionUI::fRowSpacing)
                .field("objEmpty", &TheTrivokPromotionUI::objEmpty)
                .note(HouseRule::inert("the list panel of the maker's other games"));
        });
    // The handles tie a row to its widgets. The game itself is not listed, because each clone
    // receives it through GAME_INFO.
    r.component<TrackUI>("TrackUI", [](engine::TypeBuilder<TrackUI>& t) {
        t.field("txtName", &TrackUI::txtName)
            .field("txtDes", &TrackUI::txtDes)
            .field("imaIcon", &TrackUI::imaIcon)
            .field("buButtonDownload", &TrackUI::buButtonDownload)
            .note(HouseRule::inert("a row of the list of the maker's other games"));
    });
}

}  // namespace game
