#include "game/registry/GameSetup.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/key_focus.hpp"
#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/audio/Captions.hpp"
#include "game/core/Tappable.hpp"
#include "game/data/PlayerLanguage.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/economy/RegisterEconomyTypes.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/exploration/Room.hpp"
#include "game/hints/Hint.hpp"
#include "game/puzzles/Password.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "game/registry/StateKeys.hpp"
#include "game/scenery/ItemParts.hpp"
#include "game/shell/RegisterShellTypes.hpp"
#include "game/shell/Setting.hpp"

namespace game {

namespace {

// A board reads its own taps: in the open puzzle view, any part of it a tap can reach counts.
bool IsPartOfOpenBoard(const engine::GameObject& _object) {
    const MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    if (gameplay == nullptr) return false;
    const auto& ui = gameplay->thisGameplayUI;
    const PasswordBase* board = ui.thisCurrentPassword.get();
    if (board == nullptr ||
        ui.eKIND_OF_UI() != MainCode_Gameplay::GameplayUI::KIND_OF_UI::puzzle_room)
        return false;
    const Room* view = board->gameObject().getComponentInParent<Room>();
    return view != nullptr && _object.getComponentInParent<Room>() == view;
}

}  // namespace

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
        PlayerLanguage::Apply(context.options.lang, context.assets.root().string());
        LaunchShell(context);
        // Keys and a gamepad reach what a finger would: the buttons in reach and the scene
        // objects that take taps.
        engine::World& world = context.world;
        auto& focus = world.createObject("KeyFocus", &world.persistentScene())
                          .addComponent<engine::KeyFocus>();
        focus.takesTaps = [](const engine::GameObject& _object) {
            for (const Tappable* t : _object.getComponents<Tappable>())
                if (t->isActiveAndEnabled()) return true;
            if (const LoadFilmScene* film = _object.getComponent<LoadFilmScene>();
                film != nullptr && film->isActiveAndEnabled())
                return true;
            return IsPartOfOpenBoard(_object);
        };
    };
    setup.onShutdown = [](engine::World& world) {
        ShutdownShell(world);
        TheDataManager::SetLaunchMode(std::nullopt);
        // The next world in this process starts from its own preferences.
        engine::Text::setTextScale(1.0f);
        Captions::Clear();
        if (!world.app().restartRequested()) PlayerLanguage::Forget();
    };
    return setup;
}

}  // namespace game
