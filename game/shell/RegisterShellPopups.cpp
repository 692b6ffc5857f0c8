#include "game/shell/RegisterShellParts.hpp"

#include "engine/scene/reflect.hpp"
#include "game/shell/AboutUs.hpp"
#include "game/shell/BlackFadeIn.hpp"
#include "game/shell/Loading.hpp"
#include "game/shell/NoInternet.hpp"
#include "game/shell/Note.hpp"
#include "game/shell/Popup.hpp"
#include "game/shell/PopupOpener.hpp"
#include "game/shell/RateUs.hpp"
#include "game/shell/SceneOpener.hpp"
#include "game/shell/Setting.hpp"
#include "game/shell/TheUIManager.hpp"
#include "game/shell/TimeManager.hpp"
#include "game/shell/Tutorial.hpp"

namespace game {

void RegisterShellPopupTypes(engine::TypeRegistry& r) {
    r.enumeration<TheUIManager::POP_UP>("TheUIManager::POP_UP", TheUIManager::kPopUpNames);
    using MySceneManager = TheUIManager::MySceneManager;
    r.enumeration<MySceneManager::SCENE>("TheUIManager::MySceneManager::SCENE",
                                         MySceneManager::kSceneNames);
    for (const auto& [name, scene] : MySceneManager::kSceneNames)
        r.sceneOpenedByName(std::string(name));
    r.enumeration<Loading::SPEED>("Loading::SPEED", Loading::kSpeedNames);
    r.enumeration<Note::NOTE>("Note::NOTE", Note::kNoteNames);
    r.enumeration<RateUs::TYLE>("RateUs::TYLE", RateUs::kTyleNames);

    r.record<MySceneManager>("TheUIManager::MySceneManager",
                             [](engine::TypeBuilder<MySceneManager>& t) {
                                 t.field("eCurrentScene", &MySceneManager::eCurrentScene);
                             });
    r.component<TheUIManager>("TheUIManager", [](engine::TypeBuilder<TheUIManager>& t) {
        t.field("SCENE_MANAGER", &TheUIManager::SCENE_MANAGER)
            .field("IS_SHOWING", &TheUIManager::IS_SHOWING)
            .field("LIST_POP_UP", &TheUIManager::LIST_POP_UP)
            .method("HideAllPopup", &TheUIManager::HideAllPopup)
            .method("Showloading", &TheUIManager::Showloading);
    });
    r.component<Popup>("Popup", [](engine::TypeBuilder<Popup>& t) {
        t.field("ePopup", &Popup::ePopup)
            .field("auShow", &Popup::auShow)
            .field("buBack", &Popup::buBack);
    });
    r.component<Loading, Popup>("Loading", [](engine::TypeBuilder<Loading>& t) {
        t.field("imaLoading", &Loading::imaLoading).field("txtLoading", &Loading::txtLoading);
    });
    r.component<BlackFadeIn>("BlackFadeIn", [](engine::TypeBuilder<BlackFadeIn>& t) {
        t.field("imaBlack", &BlackFadeIn::imaBlack)
            .field("fSpeed", &BlackFadeIn::fSpeed)
            .method("FadeIn", &BlackFadeIn::FadeIn)
            .method("FadeOut", &BlackFadeIn::FadeOut);
    });
    r.component<Note, Popup>("Note", [](engine::TypeBuilder<Note>& t) {
        t.field("buOK", &Note::buOK).field("txtContent", &Note::txtContent);
    });
    r.component<Setting, Popup>("Setting", [](engine::TypeBuilder<Setting>& t) {
        t.field("buMusic", &Setting::buMusic)
            .field("buSound", &Setting::buSound)
            .field("buFacebook", &Setting::buFacebook)
            .field("buMoregame", &Setting::buMoregame)
            .field("buLike", &Setting::buLike)
            .field("buBugReport", &Setting::buBugReport)
            .field("buAboutUs", &Setting::buAboutUs)
            .field("buShop", &Setting::buShop)
            .field("buTutorial", &Setting::buTutorial)
            .field("buMenu", &Setting::buMenu)
            .field("buQuit", &Setting::buQuit)
            .field("buStory", &Setting::buStory)
            .field("buTextSize", &Setting::buTextSize)
            .field("buMotion", &Setting::buMotion)
            .field("buCaptions", &Setting::buCaptions)
            .field("buLanguage", &Setting::buLanguage)
            .field("txtVersion", &Setting::txtVersion)
            .method("UpdateUI", &Setting::UpdateUI);
    });
    r.component<RateUs, Popup>("RateUs", [](engine::TypeBuilder<RateUs>& t) {
        t.field("eTyle", &RateUs::eTyle)
            .field("buYes", &RateUs::buYes)
            .field("buNo", &RateUs::buNo)
            .field("txtContent", &RateUs::txtContent);
    });
    r.component<AboutUs, Popup>("AboutUs", [](engine::TypeBuilder<AboutUs>& t) {
        t.field("buWeb", &AboutUs::buWeb)
            .field("buEmail", &AboutUs::buEmail)
            .field("buFacebook", &AboutUs::buFacebook);
    });
    r.component<Tutorial, Popup>("Tutorial", [](engine::TypeBuilder<Tutorial>& t) {
        t.field("ListPages", &Tutorial::ListPages);
    });
    r.component<NoInternet, Popup>("NoInternet", [](engine::TypeBuilder<NoInternet>& t) {
        t.field("buCheck", &NoInternet::buCheck)
            .field("txtContent", &NoInternet::txtContent)
            .method("Check", &NoInternet::Check);
    });
    using TimeData = TimeManager::TimeData;
    r.record<TimeData>("TimeManager::TimeData", [](engine::TypeBuilder<TimeData>& t) {
        t.field("datetime", &TimeData::datetime)
            .field("iYear", &TimeData::iYear)
            .field("iMouth", &TimeData::iMouth)
            .field("iDay", &TimeData::iDay);
    });
    r.component<TimeManager>("TimeManager", [](engine::TypeBuilder<TimeManager>& t) {
        t.field("TIME_API_URL", &TimeManager::TIME_API_URL)
            .field("CURRENT_TIME", &TimeManager::CURRENT_TIME)
            .method("Init", &TimeManager::Init);
    });
    r.component<PopupOpener>("PopupOpener", [](engine::TypeBuilder<PopupOpener>& t) {
        t.field("ePopup", &PopupOpener::ePopup).method("Show", &PopupOpener::Show);
    });
    r.component<SceneOpener>("SceneOpener", [](engine::TypeBuilder<SceneOpener>& t) {
        t.field("eScene", &SceneOpener::eScene).method("Open", &SceneOpener::Open);
    });
}

}  // namespace game
