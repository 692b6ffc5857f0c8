#include "game/shell/RegisterShellTypes.hpp"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/driver/driver.hpp"
#include "engine/driver/state_keys.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/graphic.hpp"
#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/audio/RegisterAudioTypes.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/Internet.hpp"
#include "game/shell/MainCode_Menu.hpp"
#include "game/shell/RegisterShellParts.hpp"
#include "game/shell/Setting.hpp"
#include "game/shell/ShellServices.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

namespace {
// The driver the shell was installed into; it outlives every world it launches.
engine::Driver* installedDriver = nullptr;
}  // namespace

void RegisterShellTypes(engine::TypeRegistry& r) {
    RegisterAudioTypes(r);
    RegisterShellPopupTypes(r);
    RegisterShellSceneTypes(r);
}

// Adds named readings of the running game, each returned as JSON. A null says that the thing to be
// read is not there, for instance because its manager does not exist, and so differs from an empty
// or false value. The lambdas capture nothing, which lets InstallShell add them once, before a
// world is launched.
void AddShellStateKeys(engine::StateKeys& keys) {
    keys.add("popups", [](engine::World&) -> nlohmann::json {
        const TheUIManager* ui = TheUIManager::GetInstance();
        if (ui == nullptr) return nullptr;
        // Starting from an explicit array makes "no popup showing" come out as [] and not as null,
        // which here means there is no UI manager.
        nlohmann::json kinds = nlohmann::json::array();
        // The manager's list is filtered through IsShowing, so a kind that is listed but not
        // showing at this moment is left out.
        for (const TheUIManager::POP_UP kind : ui->ShowingPopups())
            if (ui->IsShowing(kind)) kinds.push_back(TheUIManager::PopupName(kind));
        return kinds;
    });
    // Gives the name of a status, or null without a UI manager. A missing probe reads the same as
    // one that is still checking.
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
        // Null covers three cases: no audio manager, nothing playing, and a playing source whose
        // clip handle is empty. Otherwise the reading is the path of the clip.
        if (audio == nullptr || !audio->MUSIC.isPlaying()) return nullptr;
        const engine::AudioClip* clip = audio->MUSIC.CurrentTrack().get();
        if (clip == nullptr) return nullptr;
        return clip->path;
    });
    // What the player hears: the sources' own mute, not the record's switch. "mixed" when
    // the effects and the sounds placed in the scenes disagree.
    keys.add("music_muted", [](engine::World&) -> nlohmann::json {
        const TheAudioManager* audio = TheAudioManager::GetInstance();
        // Without a manager the source is null as well, so the single test below covers both a
        // missing manager and a missing source.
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
        // The effects source is the reference and the first placed source that differs ends the
        // search. With effects muted and one placed source not muted the reading is "mixed"; with
        // all of them muted it is true. Readers must therefore expect a string as well as a
        // boolean. Placed units without a source are passed over.
        for (const UnitAudioSource* placed : world.findObjectsOfType<UnitAudioSource>()) {
            const engine::AudioSource* source = placed->thisAudioSource.get();
            if (source != nullptr && source->mute != effects->mute) return "mixed";
        }
        return effects->mute;
    });
    // The settings popup's two switch labels, as the player reads them.
    keys.add("sound_labels", [](engine::World& world) -> nlohmann::json {
        // Only the first settings panel found is read; null means there is none.
        const auto panels = world.findObjectsOfType<Setting>(true);
        if (panels.empty()) return nullptr;
        const engine::Text* music = panels.front()->txtMusic();
        const engine::Text* sound = panels.front()->txtSound();
        // Braced pairs that begin with a string become a JSON object in nlohmann/json. A label
        // that is missing gives null under its own key, so the other label can still be read.
        return {{"music", music != nullptr ? nlohmann::json(music->text) : nlohmann::json()},
                {"sound", sound != nullptr ? nlohmann::json(sound->text) : nlohmann::json()}};
    });
}

// Has to run before LaunchShell: it stores the driver that the quit hook needs, and without it an
// app gets no quit hook from here. The driver is kept by address, so it must stay in place for as
// long as worlds are launched.
void InstallShell(engine::Driver& driver) {
    AddShellStateKeys(driver.stateKeys());
    installedDriver = &driver;
    // The launcher is replaced for the whole process and is not put back by ShutdownShell.
    if (driver.options().headless) {
        // A scripted run must not start browsers: the link is only written to the log.
        engine::SetLinkLauncher(
            [](const std::string&, const std::string&) { return std::string(); });
    }
}

// Prepares the shared services for one world. They point into the context and own nothing, so the
// scenes and assets must stay alive until ShutdownShell clears the pointers.
void LaunchShell(engine::LaunchContext& context) {
    Shell().scenes = &context.scenes;
    Shell().assets = &context.assets;
    engine::App& app = context.world.app();
    // A quit hook that is already set is kept. The lambda copies the driver pointer, so it does
    // not read installedDriver again when it is called.
    if (!app.quit && installedDriver != nullptr)
        app.quit = [driver = installedDriver] { driver->requestQuit(); };
    // Comes before the menu can be loaded below, so a menu loaded there starts after the reset.
    MainCode_Menu::LoadingBar::ResetRun();
    // A run started in a later scene (--scene) gets the managers that live in the menu and
    // survive it: the menu is loaded first, and the named scene then replaces it.
    const std::string menu =
        TheUIManager::MySceneManager::SceneName(TheUIManager::MySceneManager::SCENE::Menu);
    // An empty name or the menu's own name loads nothing here. With the name of the end scene, the
    // menu is loaded now and the managers are in place before that scene is built. If the menu
    // fails to load, both the log line and the early read of the saved game are skipped.
    const std::string& first = context.options.scene;
    if (!first.empty() && first != menu && context.scenes.LoadScene(menu) != nullptr) {
        spdlog::info("--scene {}: the menu's managers come first", first);
        // The named scene is built before the managers' first frame, and its puzzles and
        // closets read the saved game as they wake.
        if (TheDataManager* data = TheDataManager::GetInstance()) data->LoadBeforeStart();
    }
}

// Undoes the two pointers set by LaunchShell, so that nothing reaches into a context that is gone.
// The remembered driver is kept, because it outlives the world and the next launch uses it again.
void ShutdownShell(engine::World&) {
    Shell().scenes = nullptr;
    Shell().assets = nullptr;
}

}  // namespace game
