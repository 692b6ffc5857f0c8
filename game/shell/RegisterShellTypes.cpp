#include "game/shell/RegisterShellTypes.hpp"

#include <spdlog/spdlog.h>

#include "engine/driver/driver.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/audio/RegisterAudioTypes.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/MainCode_Menu.hpp"
#include "game/shell/RegisterShellParts.hpp"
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
    RegisterShellScreenTypes(r);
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
