#pragma once

// A headless world with the persistent managers of the first scene, built in code: the data
// manager, the audio manager with its two sources, and the UI manager with a canvas of
// popup panels. Frames last 0.02 s, the fixed step, so frame counts read as in the game.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/AboutUs.hpp"
#include "game/shell/Loading.hpp"
#include "game/shell/MainCode_Menu.hpp"
#include "game/shell/Note.hpp"
#include "game/shell/Popup.hpp"
#include "game/shell/RateUs.hpp"
#include "game/shell/Setting.hpp"
#include "game/shell/ShellServices.hpp"
#include "game/shell/TheUIManager.hpp"
#include "game/shell/Tutorial.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace shell_test {

using game::TheUIManager;
using POP_UP = TheUIManager::POP_UP;
using SCENE = TheUIManager::MySceneManager::SCENE;
using GE = game::TheEventManager::GAME_EVENTS;

// Counts the game events posted while it lives.
class EventLog {
  public:
    // The event is static and outlives this object. The destructor must remove the very same pair
    // of object and method, or a later post would call into a dead log.
    EventLog() { game::TheEventManager::OnGameEvent.Add({this, &EventLog::On}); }
    ~EventLog() { game::TheEventManager::OnGameEvent.Remove({this, &EventLog::On}); }
    // A copy would not be subscribed, yet its destructor would try to unsubscribe.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void On(GE e) { events.push_back(e); }
    // Counts one kind of event since construction, so a log made later in a test ignores what came
    // before.
    int count(GE e) const {
        int n = 0;
        for (GE x : events) n += x == e ? 1 : 0;
        return n;
    }
    std::vector<GE> events;
};

// Links handed to the opener, instead of opening them.
class LinkLog {
  public:
    // Swaps in a launcher that records the link and keeps the one it replaced. The lambda holds
    // this object's address, which is one reason the class can't be copied.
    LinkLog() {
        previous_ = engine::SetLinkLauncher([this](const std::string&, const std::string& link) {
            links.push_back(link);
            return std::string();
        });
    }
    // Puts the earlier launcher back, so nested logs unwind in the reverse order of their
    // creation.
    ~LinkLog() { engine::SetLinkLauncher(std::move(previous_)); }
    LinkLog(const LinkLog&) = delete;
    LinkLog& operator=(const LinkLog&) = delete;

    std::vector<std::string> links;

  private:
    engine::LinkLauncher previous_;
};

class ShellFixture : public ::testing::Test {
  protected:
    // The clock advances by the same 0.02 s on each step regardless of real time, so 50 frames are
    // one second and the timing checks are repeatable.
    ShellFixture() : world(std::make_unique<engine::FixedStepClock>(0.02)) {
        // Ownership passes to the engine on the next line. The raw pointer is kept for reading the
        // history and is valid until the destructor replaces the backend.
        backend = new engine::HeadlessAudioBackend();
        engine::setAudioBackend(std::unique_ptr<engine::AudioBackend>(backend));
        // A static flag left by an earlier test in the same process would make the loading bar
        // skip itself.
        game::MainCode_Menu::LoadingBar::ResetRun();
        // With no scene service a scene change can be requested but not carried out; tests that
        // need real scenes set their own.
        game::Shell().scenes = nullptr;
        for (const char* name : {"ui_click", "ui_back", "zoom", "coin", "pass", "show", "track0",
                                 "track1", "track2", "track3", "starting", "ending"})
            clips[name] = MakeClip(name);
    }
    ~ShellFixture() override {
        game::Shell().scenes = nullptr;
        // Releases the backend, so the raw pointer must not be used from here on.
        engine::setAudioBackend(nullptr);
    }

    // Makes a clip without reading a file. The name "coin" becomes the path "audio/coin.wav",
    // which is the text TakeSounds reports. The handle is built from a raw pointer, so ownedClips
    // holds the clip for the life of the fixture.
    engine::Handle<engine::AudioClip> MakeClip(const std::string& name, float length = 0.5f) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->path = "audio/" + name + ".wav";
        clip->length = length;
        ownedClips.push_back(clip);
        return engine::Handle<engine::AudioClip>(clip.get());
    }

    // The data manager, the audio manager and the UI manager, awake; one frame runs their
    // start steps (the record loads).
    void BuildManagers() {
        engine::GameObject& dataObject = world.createObject("TheDataManager");
        data = &dataObject.addComponent<game::TheDataManager>();

        engine::GameObject& audioObject = world.createObject("TheAudioManager");
        engine::GameObject& soundObject = world.createObject("Sound", &audioObject);
        engine::GameObject& musicObject = world.createObject("Music", &audioObject);
        soundSource = &soundObject.addComponent<engine::AudioSource>();
        soundSource->playOnAwake = false;
        musicSource = &musicObject.addComponent<engine::AudioSource>();
        musicSource->playOnAwake = false;
        musicSource->loop = true;
        {
            engine::World::BuildScope build(world);
            audio = &audioObject.addComponent<game::TheAudioManager>();
            audio->SOUND._audioSource = soundSource;
            for (const char* n : {"ui_click", "ui_back", "zoom", "coin", "pass"})
                audio->SOUND.AddItem(clips[n]);
            audio->MUSIC._audioSource = musicSource;
            for (const char* n : {"track0", "track1", "track2", "track3"})
                audio->MUSIC.AddItem(clips[n]);
        }

        engine::GameObject& uiObject = world.createObject("TheUIManager");
        engine::World::BuildScope build(world);
        ui = &uiObject.addComponent<TheUIManager>();
        canvasObject = &world.createObject("Canvas", &uiObject);
        canvasObject->addComponent<engine::Canvas>();

        setting = &AddPanel<game::Setting>("Setting", POP_UP::setting);
        for (auto [field, name] :
             std::vector<std::pair<engine::Handle<engine::Button>*, const char*>>{
                 {&setting->buMusic, "Music"},
                 {&setting->buSound, "Sound"},
                 {&setting->buFacebook, "Facebook"},
                 {&setting->buMoregame, "MoreGame"},
                 {&setting->buLike, "Like"},
                 {&setting->buBugReport, "BugReport"},
                 {&setting->buAboutUs, "AboutUs"},
                 {&setting->buShop, "Shop"},
                 {&setting->buTutorial, "Tutorial"},
                 {&setting->buMenu, "Menu"},
                 {&setting->buQuit, "Quit"},
                 {&setting->buStory, "Story"},
                 {&setting->buTextSize, "TextSize"},
                 {&setting->buMotion, "Motion"},
                 {&setting->buCaptions, "Captions"}})
            *field = AddButton(setting->gameObject(), name);
        setting->txtVersion =
            &world.createObject("Version", &setting->gameObject()).addComponent<engine::Text>();

        loading = &AddPanel<game::Loading>("Loading", POP_UP::loading, false);
        loading->imaLoading = &loading->gameObject().addComponent<engine::Image>();
        loading->txtLoading =
            &world.createObject("Caption", &loading->gameObject()).addComponent<engine::Text>();

        rateUs = &AddPanel<game::RateUs>("RateUs", POP_UP::rate_us, false);
        rateUs->buYes = AddButton(rateUs->gameObject(), "Yes");
        rateUs->buNo = AddButton(rateUs->gameObject(), "No");
        rateUs->txtContent =
            &world.createObject("Content", &rateUs->gameObject()).addComponent<engine::Text>();

        AddPanel<game::Tutorial>("Tutorial", POP_UP::tutorial);
        aboutUs = &AddPanel<game::AboutUs>("AboutUs", POP_UP::about_us);
        aboutUs->buWeb = AddButton(aboutUs->gameObject(), "Web");
        aboutUs->buEmail = AddButton(aboutUs->gameObject(), "Email");
        aboutUs->buFacebook = AddButton(aboutUs->gameObject(), "Facebook");

        note = &AddPanel<game::Note>("Note", POP_UP::note);
        note->buOK = AddButton(note->gameObject(), "OK");
        note->txtContent =
            &world.createObject("Content", &note->gameObject()).addComponent<engine::Text>();

        for (auto [kind, name] :
             std::vector<std::pair<POP_UP, const char*>>{{POP_UP::hint, "Hint"},
                                                         {POP_UP::no_internet, "NoInternet"},
                                                         {POP_UP::shop, "Shop"},
                                                         {POP_UP::skip_puzzle, "SkipPuzzle"},
                                                         {POP_UP::free_golds, "FreeGolds"}})
            AddPanel<game::Popup>(name, kind);
        showClipPanel = ui->GetPopup(POP_UP::hint);
        showClipPanel->auShow = clips["show"];
    }

    // Builds, then one frame: every start step has run and the record is loaded.
    void Start() {
        BuildManagers();
        world.step();
    }

    // P must derive from Popup. The panel is switched off after it is set up and its start step
    // waits until it is shown, which is why tests step one frame between showing a panel and
    // pressing its Back button.
    template <class P>
    P& AddPanel(const std::string& name, POP_UP kind, bool withBack = true) {
        engine::GameObject& o = world.createObject(name, canvasObject);
        P& panel = o.addComponent<P>();
        panel.ePopup = kind;
        if (withBack) panel.buBack = AddButton(o, "Back");
        o.setActive(false);
        // The list holds handles to panels the world owns, in the order they were built.
        ui->LIST_POP_UP.push_back(engine::Handle<game::Popup>(&panel));
        return panel;
    }

    // A button with an image and a label below it.
    engine::Handle<engine::Button> AddButton(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = world.createObject(name, &parent);
        o.addComponent<engine::Image>();
        engine::Button& b = o.addComponent<engine::Button>();
        world.createObject("Label", &o).addComponent<engine::Text>();
        return engine::Handle<engine::Button>(&b);
    }

    // Fires the click event directly, without a pointer or a hit test, so a hidden or covered
    // button responds too. A missing button fails the test, but the assertion returns from this
    // helper only and the caller carries on.
    static void Click(const engine::Handle<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.invoke();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    // Clip paths of the one-shots started since the last call.
    std::vector<std::string> TakeSounds() {
        // Reports one-shots in the order they started and leaves music out. Clearing the history
        // afterwards drops every voice, not just those reported, so two calls never return the
        // same sound twice.
        std::vector<std::string> out;
        for (const auto& v : backend->history())
            if (v.kind == engine::VoiceKind::OneShot && v.clip != nullptr)
                out.push_back(v.clip->path);
        backend->clearHistory();
        return out;
    }

    // Declared before the world, so the directory exists before the world is built and is removed
    // after it is gone.
    oldhouse_test::TempDataDir dataDir;
    engine::World world;
    engine::HeadlessAudioBackend* backend = nullptr;
    std::map<std::string, engine::Handle<engine::AudioClip>> clips;
    std::vector<std::shared_ptr<engine::AudioClip>> ownedClips;

    // These pointers are null until BuildManagers runs. The objects belong to the world, so
    // nothing here deletes them.
    game::TheDataManager* data = nullptr;
    game::TheAudioManager* audio = nullptr;
    engine::AudioSource* soundSource = nullptr;
    engine::AudioSource* musicSource = nullptr;
    TheUIManager* ui = nullptr;
    engine::GameObject* canvasObject = nullptr;
    game::Setting* setting = nullptr;
    game::Loading* loading = nullptr;
    game::RateUs* rateUs = nullptr;
    game::AboutUs* aboutUs = nullptr;
    game::Note* note = nullptr;
    game::Popup* showClipPanel = nullptr;
};

}  // namespace shell_test
