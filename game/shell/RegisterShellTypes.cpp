#include "game/shell/RegisterShellTypes.hpp"

#include "game/data/TheDataManager.hpp"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "engine/driver/driver.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/audio/RegisterAudioTypes.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/AboutUs.hpp"
#include "game/shell/BackgroundImageManager.hpp"
#include "game/shell/BlackFadeIn.hpp"
#include "game/shell/CameraSize.hpp"
#include "game/shell/CaptionLine.hpp"
#include "game/shell/GrowWithTextSize.hpp"
#include "game/shell/Loading.hpp"
#include "game/shell/MainCode_FinalFilm.hpp"
#include "game/shell/MainCode_Intro.hpp"
#include "game/shell/MainCode_Menu.hpp"
#include "game/shell/MainCode_TheEnd.hpp"
#include "game/shell/NoInternet.hpp"
#include "game/shell/Note.hpp"
#include "game/shell/PopupOpener.hpp"
#include "game/shell/RateUs.hpp"
#include "game/shell/SafeAreaFitter.hpp"
#include "game/shell/SceneOpener.hpp"
#include "game/shell/Setting.hpp"
#include "game/shell/ShellServices.hpp"
#include "game/shell/TheUIManager.hpp"
#include "game/shell/TimeManager.hpp"
#include "game/shell/Tutorial.hpp"

namespace game {

namespace {
// The driver the shell was installed into; it outlives every world it launches.
engine::Driver* installedDriver = nullptr;
}  // namespace

void RegisterShellTypes(engine::TypeRegistry& r) {
    RegisterAudioTypes(r);

    using POP_UP = TheUIManager::POP_UP;
    r.enumeration<POP_UP>("TheUIManager::POP_UP", {{"setting", POP_UP::setting},
                                                   {"loading", POP_UP::loading},
                                                   {"rate_us", POP_UP::rate_us},
                                                   {"tutorial", POP_UP::tutorial},
                                                   {"about_us", POP_UP::about_us},
                                                   {"note", POP_UP::note},
                                                   {"hint", POP_UP::hint},
                                                   {"no_internet", POP_UP::no_internet},
                                                   {"shop", POP_UP::shop},
                                                   {"skip_puzzle", POP_UP::skip_puzzle},
                                                   {"more_games", POP_UP::more_games},
                                                   {"free_golds", POP_UP::free_golds}});
    using SCENE = TheUIManager::MySceneManager::SCENE;
    r.enumeration<SCENE>("TheUIManager::MySceneManager::SCENE", {{"Story", SCENE::Story},
                                                                 {"Trailer", SCENE::Trailer},
                                                                 {"Menu", SCENE::Menu},
                                                                 {"Gameplay", SCENE::Gameplay},
                                                                 {"TheEnd", SCENE::TheEnd},
                                                                 {"FinalFilm", SCENE::FinalFilm}});
    for (const SCENE scene : {SCENE::Story, SCENE::Trailer, SCENE::Menu, SCENE::Gameplay,
                              SCENE::TheEnd, SCENE::FinalFilm})
        r.sceneOpenedByName(TheUIManager::MySceneManager::SceneName(scene));
    using SPEED = Loading::SPEED;
    r.enumeration<SPEED>("Loading::SPEED",
                         {{"fast", SPEED::fast}, {"normal", SPEED::normal}, {"slow", SPEED::slow}});
    using NOTE = Note::NOTE;
    r.enumeration<NOTE>("Note::NOTE", {{"no_internet", NOTE::no_internet},
                                       {"new_game", NOTE::new_game},
                                       {"not_enought_gem", NOTE::not_enought_gem},
                                       {"cannot_save", NOTE::cannot_save},
                                       {"save_recovered", NOTE::save_recovered}});
    using TYLE = RateUs::TYLE;
    r.enumeration<TYLE>("RateUs::TYLE", {{"EnjoyingThisGame", TYLE::EnjoyingThisGame},
                                         {"WouldYouMindGivingUsSomeFeedback",
                                          TYLE::WouldYouMindGivingUsSomeFeedback},
                                         {"HowAboutARating", TYLE::HowAboutARating}});

    // --- scene flow and popups ---
    using MySceneManager = TheUIManager::MySceneManager;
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

    // --- menu, intro, story and end scenes ---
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

    // --- analytics ---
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

void AddShellStateKeys(engine::StateKeys& keys) {
    keys.add("popups", [](engine::World&) -> nlohmann::json {
        const TheUIManager* ui = TheUIManager::GetInstance();
        if (ui == nullptr) return nullptr;
        nlohmann::json kinds = nlohmann::json::array();
        for (const TheUIManager::POP_UP kind : ui->ShowingPopups())
            if (ui->IsShowing(kind)) kinds.push_back(TheUIManager::PopupName(kind));
        return kinds;
    });
    keys.add("online", [](engine::World&) -> nlohmann::json {
        const TheUIManager* ui = TheUIManager::GetInstance();
        if (ui == nullptr) return nullptr;
        // Before the first check the game is still finding out.
        if (!ui->thisInternet) return StatusName(Internet::STATUS::checking);
        return StatusName(ui->thisInternet->eSTATUS);
    });
    keys.add("analytics_queued", [](engine::World&) -> nlohmann::json {
        const TheAnalyticsManager* analytics = TheAnalyticsManager::GetInstance();
        if (analytics == nullptr) return nullptr;
        return analytics->Queued();
    });
    keys.add("music", [](engine::World&) -> nlohmann::json {
        const TheAudioManager* audio = TheAudioManager::GetInstance();
        if (audio == nullptr || !audio->MUSIC.isPlaying()) return nullptr;
        const engine::AudioClip* clip = audio->MUSIC.CurrentTrack().get();
        if (clip == nullptr) return nullptr;
        return clip->path;
    });
    // What the player hears: the sources' own mute, not the record's switch. "mixed" when
    // the effects and the sounds placed in the scenes disagree.
    keys.add("music_muted", [](engine::World&) -> nlohmann::json {
        const TheAudioManager* audio = TheAudioManager::GetInstance();
        const engine::AudioSource* source =
            audio != nullptr ? audio->MUSIC._audioSource.get() : nullptr;
        if (source == nullptr) return nullptr;
        return source->mute;
    });
    keys.add("sound_muted", [](engine::World& world) -> nlohmann::json {
        const TheAudioManager* audio = TheAudioManager::GetInstance();
        const engine::AudioSource* effects =
            audio != nullptr ? audio->SOUND._audioSource.get() : nullptr;
        if (effects == nullptr) return nullptr;
        for (const UnitAudioSource* placed : world.findObjectsOfType<UnitAudioSource>()) {
            const engine::AudioSource* source = placed->thisAudioSource.get();
            if (source != nullptr && source->mute != effects->mute) return "mixed";
        }
        return effects->mute;
    });
    // The settings popup's two switch labels, as the player reads them.
    keys.add("sound_labels", [](engine::World& world) -> nlohmann::json {
        const auto panels = world.findObjectsOfType<Setting>(true);
        if (panels.empty()) return nullptr;
        const engine::Text* music = panels.front()->txtMusic();
        const engine::Text* sound = panels.front()->txtSound();
        return {{"music", music != nullptr ? nlohmann::json(music->text) : nlohmann::json()},
                {"sound", sound != nullptr ? nlohmann::json(sound->text) : nlohmann::json()}};
    });
}

void InstallShell(engine::Driver& driver) {
    AddShellStateKeys(driver.stateKeys());
    installedDriver = &driver;
    if (driver.options().headless) {
        // A scripted run must not start browsers: the link is only written to the log.
        engine::SetLinkLauncher(
            [](const std::string&, const std::string&) { return std::string(); });
    }
}

void LaunchShell(engine::LaunchContext& context) {
    Shell().scenes = &context.scenes;
    Shell().assets = &context.assets;
    engine::App& app = context.world.app();
    if (!app.quit && installedDriver != nullptr)
        app.quit = [driver = installedDriver] { driver->requestQuit(); };
    MainCode_Menu::LoadingBar::ResetRun();
    // A run started in a later scene (--scene) gets the managers that live in the menu and
    // survive it: the menu is loaded first, and the named scene then replaces it.
    const std::string menu =
        TheUIManager::MySceneManager::SceneName(TheUIManager::MySceneManager::SCENE::Menu);
    const std::string& first = context.options.scene;
    if (!first.empty() && first != menu && context.scenes.LoadScene(menu) != nullptr) {
        spdlog::info("--scene {}: the menu's managers come first", first);
        // The named scene is built before the managers' first frame, and its puzzles and
        // closets read the saved game as they wake.
        if (TheDataManager* data = TheDataManager::GetInstance()) data->LoadBeforeStart();
    }
}

void ShutdownShell(engine::World&) {
    Shell().scenes = nullptr;
    Shell().assets = nullptr;
}

}  // namespace game
