#include "game/registry/GameSetup.hpp"

#include "engine/ui/graphic.hpp"
#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/audio/Captions.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/economy/RegisterEconomyTypes.hpp"
#include "game/hints/Hint.hpp"
#include "game/puzzles/Password.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "game/registry/StateKeys.hpp"
#include "game/shell/RegisterShellTypes.hpp"
#include "game/shell/Setting.hpp"

namespace game {

engine::GameSetup MakeGameSetup() {
    engine::GameSetup setup;
    setup.firstScene = kFirstScene;
    setup.install = [](engine::Driver& driver) {
        RegisterGameTypes(driver.registry());
        AddDataStateKeys(driver.stateKeys());
        AddExplorationStateKeys(driver.stateKeys());
        AddSceneryStateKeys(driver.stateKeys());
        AddPuzzleStateKeys(driver.stateKeys());
        AddEconomyStateKeys(driver.stateKeys());
        AddHintStateKeys(driver.stateKeys());
        AddPromotionStateKeys(driver.stateKeys());
        InstallShell(driver);
        // Skips and bought hints are reported to analytics; puzzles and hints know nothing
        // of it.
        Password::LogPuzzleSkip = [](std::string_view _puzzleId) {
            TheAnalyticsManager::LogPuzzleSkip(_puzzleId);
        };
        Hint::LogWatchHint = [](std::string_view _hint) {
            TheAnalyticsManager::LogWatchHint(_hint);
        };
    };
    setup.onLaunch = [](engine::LaunchContext& context) {
        // --mode wins over the mode the menu scene was authored with.
        TheDataManager::SetLaunchMode(context.options.mode == "debug"
                                          ? TheDataManager::MODE::debug
                                          : TheDataManager::MODE::release);
        Setting::ApplyTextSize();
        LaunchShell(context);
    };
    setup.onShutdown = [](engine::World& world) {
        ShutdownShell(world);
        TheDataManager::SetLaunchMode(std::nullopt);
        // The next world in this process starts from its own preferences.
        engine::Text::setTextScale(1.0f);
        Captions::Clear();
    };
    return setup;
}

}  // namespace game
