#include "game/shell/RegisterShellParts.hpp"

#include "engine/scene/reflect.hpp"
#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/shell/BackgroundImageManager.hpp"
#include "game/shell/CameraSize.hpp"
#include "game/shell/CaptionLine.hpp"
#include "game/shell/GrowWithTextSize.hpp"
#include "game/shell/MainCode_FinalFilm.hpp"
#include "game/shell/MainCode_Intro.hpp"
#include "game/shell/MainCode_Menu.hpp"
#include "game/shell/MainCode_TheEnd.hpp"
#include "game/shell/SafeAreaFitter.hpp"
#include "game/shell/TheTextStoryData.hpp"

namespace game {

void RegisterShellSceneTypes(engine::TypeRegistry& r) {
    using LoadingBar = MainCode_Menu::LoadingBar;
    r.record<LoadingBar>("MainCode_Menu::LoadingBar", [](engine::TypeBuilder<LoadingBar>& t) {
        t.field("fConfigTime", &LoadingBar::fConfigTime)
            .field("objLoadingPopup", &LoadingBar::objLoadingPopup)
            .field("imaLoading", &LoadingBar::imaLoading);
    });
    r.component<MainCode_Menu>("MainCode_Menu", [](engine::TypeBuilder<MainCode_Menu>& t) {
        t.field("buPlay", &MainCode_Menu::buPlay)
            .field("buTutorial", &MainCode_Menu::buTutorial)
            .field("buSetting", &MainCode_Menu::buSetting)
            .field("buNewGame", &MainCode_Menu::buNewGame)
            .field("buShop", &MainCode_Menu::buShop)
            .field("buFreeCoin", &MainCode_Menu::buFreeCoin)
            .field("buMoreGames", &MainCode_Menu::buMoreGames)
            .field("thisLoadingBar", &MainCode_Menu::thisLoadingBar)
            .method("UpdateUIStatus", &MainCode_Menu::UpdateUIStatus);
    });
    r.record<TheTextStoryData>("TheTextStoryData", [](engine::TypeBuilder<TheTextStoryData>& t) {
        t.field("thisIntroTxtFile", &TheTextStoryData::thisIntroTxtFile);
    });
    r.component<MainCode_Intro>("MainCode_Intro", [](engine::TypeBuilder<MainCode_Intro>& t) {
        t.field("buSetting", &MainCode_Intro::buSetting)
            .field("buNextIntroText", &MainCode_Intro::buNextIntroText)
            .field("thisTextIntro", &MainCode_Intro::thisTextIntro)
            .field("objTextIntroUI", &MainCode_Intro::objTextIntroUI)
            .field("txtIntroText", &MainCode_Intro::txtIntroText)
            .field("ListIntroSprite", &MainCode_Intro::ListIntroSprite)
            .field("imaIntroPicture", &MainCode_Intro::imaIntroPicture)
            .field("auStarting", &MainCode_Intro::auStarting)
            .field("auEnding", &MainCode_Intro::auEnding)
            .method("LoadGameplay", &MainCode_Intro::LoadGameplay)
            .method("LoadTextIntroUI", &MainCode_Intro::LoadTextIntroUI);
    });
    r.component<MainCode_TheEnd>("MainCode_TheEnd", [](engine::TypeBuilder<MainCode_TheEnd>& t) {
        t.field("buLikeUs", &MainCode_TheEnd::buLikeUs)
            .field("buMoreGame", &MainCode_TheEnd::buMoreGame)
            .field("buWebsite", &MainCode_TheEnd::buWebsite)
            .field("buEmail", &MainCode_TheEnd::buEmail)
            .field("buPrivacy", &MainCode_TheEnd::buPrivacy)
            .field("buSetting", &MainCode_TheEnd::buSetting)
            .field("buWrenhollow1", &MainCode_TheEnd::buWrenhollow1)
            .field("buWrenhollow2", &MainCode_TheEnd::buWrenhollow2);
    });
    r.component<MainCode_FinalFilm>("MainCode_FinalFilm",
                                    [](engine::TypeBuilder<MainCode_FinalFilm>& t) {
                                        t.method("EndGame", &MainCode_FinalFilm::EndGame);
                                    });

    // --- analytics, captions and fitting to the screen ---
    r.component<TheAnalyticsManager>(
        "TheAnalyticsManager", [](engine::TypeBuilder<TheAnalyticsManager>& t) {
            t.field("strCollectorURL", &TheAnalyticsManager::strCollectorURL);
        });

    r.component<CaptionLine>("CaptionLine");
    r.component<GrowWithTextSize>("GrowWithTextSize");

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
